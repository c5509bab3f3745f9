#include "qt/ui/fixed_dialog.h"

#include <QKeyEvent>

#include "frontend/control_keys.h"
#include "frontend/modal_showing.h"
#include "qt/ui/key_press.h"
#include "qt/ui/modal_owner.h"

namespace zelvar::ui {

FixedDialog::FixedDialog(QSize clientSize, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setFixedSize(clientSize);
    setSizeGripEnabled(false);
    setAttribute(Qt::WA_QuitOnClose, false);
}

int FixedDialog::runModal() {
    return frontend::ShowModal([this] { return isVisible(); }, [this] { return execModal(*this); },
                               [this] { hide(); });
}

void FixedDialog::keyPressEvent(QKeyEvent* event) {
    if (frontend::DialogActionOf(KeyPressOf(*event)) == frontend::KeyAction::Ignore) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace zelvar::ui
