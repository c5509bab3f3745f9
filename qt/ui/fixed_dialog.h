#pragma once

#include <QDialog>

#include "form/window.h"
#include "frontend/dialog_placement.h"

namespace zelvar::ui {

// A dialog frame of the program's small dialogs, made from its form: its
// name, caption, font and fixed client size, a title bar with the close box
// only, and no key of its own: Enter and Escape do nothing there
// (frontend::DialogActionOf), as none of these dialogs has a default or a
// cancel button. It stands where frontend::DialogPlacement says for the
// form's placement.
// Closing it never ends the program, also while every other window is
// hidden in the tray. The form must outlive it.
class FixedDialog : public QDialog {
    Q_OBJECT
public:
    FixedDialog(const form::Window& form, QWidget* parent);

protected:
    // Shows the dialog modally and returns the modal result once the wait has
    // ended, by any way, with the dialog hidden. Throws when it is shown
    // already.
    int runModal();
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    const form::Window& form_;
    frontend::DialogPlacement placement_;
};

}  // namespace zelvar::ui
