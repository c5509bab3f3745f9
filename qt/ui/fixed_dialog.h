#pragma once

#include <QDialog>

namespace zelvar::ui {

// A dialog frame of the program's small dialogs: fixed client size, a title
// bar with the close box only, and no key of its own: Enter and Escape do
// nothing there (frontend::DialogActionOf), as none of these dialogs has a
// default or a cancel button. Closing it never ends
// the program, also while every other window is hidden in the tray.
class FixedDialog : public QDialog {
    Q_OBJECT
public:
    FixedDialog(QSize clientSize, QWidget* parent);

protected:
    // Shows the dialog modally and returns the modal result once the wait has
    // ended, by any way, with the dialog hidden. Throws when it is shown
    // already.
    int runModal();
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace zelvar::ui
