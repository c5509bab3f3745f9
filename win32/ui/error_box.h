#pragma once

#include <string>

#include "core/shell.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32::ui {

// The box shown when the shell could not open a link: caption "Error", the
// error icon, "Nastala chyba " and the one button OK, its frame centred on
// the screen, modal to owner (null: to nothing). Returns once it is closed.
void ShowErrorBox(HWND owner);

// A link of the main window or of the About box: opens the address through
// the shell ("open", no owner window, shown normally) and answers a result
// below 35 (33 and 34 too) with the error box, modal to owner.
void OpenLink(core::Shell& shell, const std::string& address, HWND owner);

}  // namespace zelvar::win32::ui
