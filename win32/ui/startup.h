#pragma once

#include "core/deferred_confirmation_dialog.h"
#include "win32/ui/main_window.h"

// After the headers of the program's seams, whose names the API's macros
// would rename.
#include "win32/ui/about_box.h"
#include "win32/ui/otazka.h"

namespace zelvar::win32::ui {

// What the program's windows work with, from the platform or from a test.
using StartupParts = TForm1Parts;

// The program's windows, made in the order of start-up: the main window
// (which reads the system directory and then loads the settings while it is
// made), the About box and the confirmation dialog. All live until
// the program ends, hidden between showings; the two dialogs are owned by
// the main window and modal to it alone.
class ZelvarWindows {
private:
    // The main window's schedule needs the confirmation dialog, which is
    // made after it; declared first, this stands in for it until then.
    core::DeferredConfirmationDialog confirmation_;

public:
    explicit ZelvarWindows(StartupParts parts);

    // Closing the main window, by any of its ways, ends the program: the
    // message loop that runs, a nested one included, is told to end.
    void EndProgramOnClose();

    // Before the first message of the loop: shows the main window with the
    // show command Windows started the program with, or keeps it out of
    // sight with only its tray icon after a start in the tray or a command
    // that minimizes (minimized on the taskbar while the icon is not in the
    // tray). SW_SHOWMAXIMIZED shows it maximized.
    void ShowMainWindow(int showCommand);

    TForm1 Form1;
    TAboutBox AboutBox;
    TOtazka Otazka;
};

// The message loop, until WM_QUIT: every message of the main window and its
// controls goes through IsDialogMessageW first, which gives the window a
// dialog's keyboard. Answers WM_QUIT's exit code.
int RunMessageLoop(HWND mainWindow);

// The program: the windows on the given platform and the message loop,
// until the main window is closed. app/ makes the platform's classes.
int RunZelvar(StartupParts parts, int showCommand);

}  // namespace zelvar::win32::ui
