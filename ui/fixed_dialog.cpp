#include "ui/fixed_dialog.h"

#include <QKeyEvent>

#include "ui/modal_owner.h"

namespace zelvar::ui {

FixedDialog::FixedDialog(QSize clientSize, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setFixedSize(clientSize);
    setSizeGripEnabled(false);
    setAttribute(Qt::WA_QuitOnClose, false);
}

int FixedDialog::runModal() {
    const int result = execModal(*this);
    // The application's quit ends every nested loop; it may leave the dialog
    // on the screen when it did not close the windows first.
    if (isVisible()) {
        hide();
    }
    return result;
}

void FixedDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace zelvar::ui
