#include "qt/ui/button.h"

#include <QKeyEvent>

namespace zelvar::ui {

TButton::TButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setAutoDefault(false);
    setDefault(false);
}

void TButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        // One press, one click, as Space gives. A held Enter repeats: a press
        // that closes a dialog would then go on to the button that has the
        // focus after it, "Koniec" after Zrušiť at a start that armed the
        // schedule.
        if (!event->isAutoRepeat()) {
            click();
        }
        return;
    }
    QPushButton::keyPressEvent(event);
}

}  // namespace zelvar::ui
