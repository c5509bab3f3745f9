#pragma once

#include "win32/platform/windows_api.h"

namespace zelvar::win32::ui {

// The program's boxes are modal to the main window (or to the dialog that
// waits on top of it) rather than to nothing: the main window takes no input
// while one waits, and the tray icon, a window of its own, stays usable.

// The main window, from its creation to its end.
void setMainWindow(HWND window);
// The window is going: it is the main window no longer, if it was.
void forgetMainWindow(HWND window);
HWND mainWindow();

// What a box opened now is modal to: the dialog or box that waits on the
// main window, else the main window, shown or hidden; none before the main
// window is made.
HWND modalOwner();

}  // namespace zelvar::win32::ui
