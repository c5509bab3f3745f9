#pragma once

#include "frontend/startup.h"
#include "qt/platform/restore_requests.h"
#include "qt/ui/about_box.h"
#include "qt/ui/main_window.h"
#include "qt/ui/otazka.h"

namespace zelvar::ui {

class TApplication;

// What the program's windows work with, from the platform or from a test.
using StartupParts = TForm1Parts;

// The program's three windows on Qt, made in the order of start-up
// (frontend/startup.h).
class ZelvarWindows : public frontend::ZelvarWindows<TForm1, TAboutBox, TOtazka> {
public:
    using frontend::ZelvarWindows<TForm1, TAboutBox, TOtazka>::ZelvarWindows;

    // Closing the main window, by any of its ways, ends the program: every
    // event loop that runs, nested ones included, is told to end.
    void EndProgramOnClose();

    // Before the first message of the loop: shows the main window, or keeps
    // it out of sight with only its tray icon when the settings asked for a
    // start in the tray (minimized on the taskbar while no tray is there).
    void ShowMainWindow();
};

// The program: the windows on the given platform and the message loop, until
// the main window is closed; a second start of the session brings the main
// window to the front through secondStarts. app/ makes the platform's classes.
int RunZelvar(TApplication& application, StartupParts parts,
              platform::RestoreRequests& secondStarts);

}  // namespace zelvar::ui
