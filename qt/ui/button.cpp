#include "qt/ui/button.h"

#include <QKeyEvent>

#include "frontend/control_keys.h"
#include "qt/ui/key_press.h"

namespace zelvar::ui {

TButton::TButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setAutoDefault(false);
    setDefault(false);
}

void TButton::keyPressEvent(QKeyEvent* event) {
    switch (frontend::ActionOf(form::Kind::Button, KeyPressOf(*event))) {
        case frontend::KeyAction::Press:
            event->accept();
            click();
            return;
        case frontend::KeyAction::Ignore:
            event->accept();
            return;
        default:
            QPushButton::keyPressEvent(event);
    }
}

}  // namespace zelvar::ui
