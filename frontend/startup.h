#pragma once

#include <utility>

namespace zelvar::frontend {

// The program's three windows, made in the order of start-up, the same in
// both editions: the main window (whose controller reads the system
// directory and then loads the settings while it is made), the About box
// and the confirmation, each made from the edition's parts and owned by the
// main window. All three live until the program ends, hidden between
// showings; the two dialogs are modal to the main window alone. Each window
// has its controller(): the main window's is told of the two dialogs once
// they exist.
template <typename MainWindow, typename AboutBoxWindow, typename ConfirmationWindow>
class ZelvarWindows {
public:
    template <typename Parts>
    explicit ZelvarWindows(const Parts& parts)
        : Form1(parts), AboutBox(parts, Form1), Otazka(parts, Form1) {
        Form1.controller().attachDialogs(AboutBox.controller(), Otazka.controller());
    }

    MainWindow Form1;
    AboutBoxWindow AboutBox;
    ConfirmationWindow Otazka;
};

// The program once its windows are made: a close from a box of the creation
// (through the tray) came before there was a loop to end, and ends it at
// once; else closing the main window is made to end the program, the window
// is shown for the first time (or only its icon, for a start in the tray
// or when the system asked the program to start minimized) and the
// edition's message loop runs until the program ends. Answers the loop's
// exit code.
template <typename Windows, typename EndProgramOnClose, typename MessageLoop>
int RunWindows(Windows& windows, EndProgramOnClose endProgramOnClose, bool minimizedBySystem,
               MessageLoop loop) {
    if (windows.Form1.controller().wasClosed()) {
        return 0;
    }
    endProgramOnClose();
    windows.Form1.controller().ShowAtStart(minimizedBySystem);
    return loop();
}

}  // namespace zelvar::frontend
