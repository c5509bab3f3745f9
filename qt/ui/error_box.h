#pragma once

#include <memory>

#include <QMessageBox>

namespace zelvar::ui {

// The error box shown when the desktop could not open a link: caption
// "Error", the error icon, "Nastala chyba " and one button "OK", centred on
// the screen when shown.
std::unique_ptr<QMessageBox> makeErrorBox();
// Shows the error box modally and returns once it has been closed.
void showErrorBox();

}  // namespace zelvar::ui
