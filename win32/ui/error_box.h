#pragma once

#include "win32/platform/windows_api.h"

namespace zelvar::win32::ui {

// The box shown when the shell could not open a link: caption "Error", the
// error icon, "Nastala chyba " and the one button OK, its frame centred on
// the screen, modal to owner (null: to nothing). Returns once it is closed.
void ShowErrorBox(HWND owner);

}  // namespace zelvar::win32::ui
