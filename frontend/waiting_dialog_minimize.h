#pragma once

namespace zelvar::frontend {

// A dialog that waits on the main window is never lost from sight. Minimized
// together with the main window (a window manager minimizes a dialog's whole
// family, and the main window may go on into the tray) it stays minimized
// and comes back above the main window at its restore
// (BringWaitingWindowsForward); minimized alone, or while the main window is
// in the tray or hidden, it comes back at once.
//
// The main window's state when the dialog tells of its minimize cannot tell
// the two apart: the toolkit may minimize or hide the main window before or
// after it. So the dialog's wait notes whether the main window has been on
// the screen (at the wait's start, whenever the main window comes back, at
// the dialog's own minimize), and looks at it again once the toolkit has
// settled the minimize: the main window gone from the screen since then is
// a minimize of both.
class WaitingDialogMinimize {
public:
    explicit WaitingDialogMinimize(bool mainOnScreen) : mainWasOnScreen_(mainOnScreen) {}

    // The main window seen on the screen, or not: only being seen on it counts.
    void noteMainWindow(bool onScreen) { mainWasOnScreen_ = mainWasOnScreen_ || onScreen; }

    // The dialog's minimize has settled, the main window on the screen now or
    // not: whether the dialog comes back at once. What the next minimize is
    // judged against starts from now.
    bool comesBackAtOnce(bool mainOnScreen) {
        const bool minimizedWithTheMainWindow = mainWasOnScreen_ && !mainOnScreen;
        mainWasOnScreen_ = mainOnScreen;
        return !minimizedWithTheMainWindow;
    }

private:
    bool mainWasOnScreen_;
};

}  // namespace zelvar::frontend
