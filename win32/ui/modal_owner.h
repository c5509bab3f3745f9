#pragma once

#include "win32/platform/windows_api.h"

namespace zelvar::win32::ui {

// The owner of the program's dialogs and boxes (frontend::ModalOwner), with
// the main window's last active popup as the window waiting on top.
void setMainWindow(HWND window);
void forgetMainWindow(HWND window);
HWND modalOwner();

}  // namespace zelvar::win32::ui
