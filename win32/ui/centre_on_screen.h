#pragma once

#include "win32/platform/windows_api.h"

namespace zelvar::win32::ui {

// Moves the window so that its frame, as it is now, is centred on the
// primary screen, the desktop of the windows placed "centred".
void CentreOnScreen(HWND window);

}  // namespace zelvar::win32::ui
