#pragma once

#include "frontend/startup.h"
#include "win32/ui/main_window.h"

// After the headers of the program's seams, whose names the API's macros
// would rename.
#include "win32/ui/about_box.h"
#include "win32/ui/otazka.h"

namespace zelvar::win32::ui {

// What the program's windows work with, from the platform or from a test.
using StartupParts = TForm1Parts;

// The program's three windows on Win32, made in the order of start-up
// (frontend/startup.h).
class ZelvarWindows : public frontend::ZelvarWindows<TForm1, TAboutBox, TOtazka> {
public:
    using frontend::ZelvarWindows<TForm1, TAboutBox, TOtazka>::ZelvarWindows;

    // Closing the main window, by any of its ways, ends the program: the
    // message loop that runs, a nested one included, is told to end.
    void EndProgramOnClose();

    // Before the first message of the loop: shows the main window with the
    // show command Windows started the program with, or keeps it out of
    // sight with only its tray icon after a start in the tray or a command
    // that minimizes (minimized on the taskbar while the icon is not in the
    // tray). SW_SHOWMAXIMIZED shows it maximized.
    void ShowMainWindow(int showCommand);
};

// The message loop, until WM_QUIT: every message of the main window and its
// controls goes through IsDialogMessageW first, which gives the window a
// dialog's keyboard. Answers WM_QUIT's exit code.
int RunMessageLoop(HWND mainWindow);

// The program: the windows on the given platform and the message loop,
// until the main window is closed. app/ makes the platform's classes.
int RunZelvar(StartupParts parts, int showCommand);

}  // namespace zelvar::win32::ui
