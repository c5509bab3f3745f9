#pragma once

#include "frontend/tray_placement.h"

namespace zelvar::frontend {

// What the minimize into the tray needs of the main window of an edition:
// what the tray can do for it, and the window's changes of place carried
// out on the real window (with what the display server needs besides).
class WindowInTray {
public:
    virtual ~WindowInTray() = default;

    // Whether a tray host shows the window's icon, has been given it and not
    // shown it yet, or is not there.
    virtual TrayPlacement::Icon trayIcon() const = 0;

    // The first showing, in the normal state (or as the system asked the
    // program to start).
    virtual void ShowWindow() = 0;
    // Minimized on the taskbar, where it can be found.
    virtual void ShowMinimized() = 0;
    // Out of sight and off the taskbar; only the icon is left.
    virtual void HideWindow() = 0;
    // Back in the normal state at its position, in front, the focus on the
    // control that had it; neverShown after a start in the tray.
    virtual void RestoreWindow(bool neverShown) = 0;
};

// How the main window goes into the tray and comes back, the same in both
// editions: TrayPlacement decides, the window carries the answer out.
//
// A minimize hides the window and its taskbar entry, leaving only the tray
// icon, but only while a tray host really shows the icon: without one the
// minimize stays an ordinary one on the taskbar, so that the program can
// always be found again. If the tray goes away while the window hides in
// it, the window comes back to the taskbar, minimized.
//
// "Minimized" is the program's state: hidden in the tray, on the taskbar,
// or not shown yet after a start in the tray. The program remembers for
// itself that it hid the window, whatever the window manager says of it
// afterwards.
class MinimizeToTray {
public:
    using MinimizeReports = TrayPlacement::MinimizeReports;

    explicit MinimizeToTray(MinimizeReports reports = MinimizeReports::Told)
        : placement_(reports) {}

    // The window that carries the answers out, which the edition's window
    // makes after its controller; it must outlive this. Until then the
    // window is not asked anything, and nothing may be carried out.
    void attach(WindowInTray& window) { window_ = &window; }

    // A start in the tray: the window is minimized before it is ever shown.
    void startMinimized() { placement_.startMinimized(); }

    // The first showing at start-up: a minimized window stays out of sight
    // with only the icon, or starts minimized on the taskbar when no tray
    // is there; any other is shown.
    void showAtStart();

    bool isMinimized() const { return placement_.isMinimized(); }
    TrayPlacement::Place place() const { return placement_.place(); }

    // Brings a minimized window back; does nothing at all otherwise, except
    // where minimizing is never told (Wayland), where it always does it.
    // "Obnoviť", the icon and a second start of the program all come here.
    void restore();

    // What the window system tells of the window while it is on the screen:
    // minimized, or normal again (a restore from the taskbar); and a showing
    // by other means than these answers.
    void minimizedByWindowSystem() { placement_.minimizedByWindowSystem(); }
    void normalByWindowSystem() { placement_.normalByWindowSystem(); }
    void shownElsewhere(bool minimized) { placement_.shownElsewhere(minimized); }

    // Once a minimize has settled (after the window system's own handling
    // of it): into the tray if the icon is shown there and the window is
    // still minimized; a window the window system restored meanwhile is
    // normal again and stays as it is.
    void settleMinimize(bool stillMinimized);

    // The tray came, went, or began to show the icon.
    void trayChanged();

private:
    void carryOut(TrayPlacement::Action action, bool neverShown = false);

    WindowInTray& window() const;

    WindowInTray* window_ = nullptr;
    TrayPlacement placement_;
};

}  // namespace zelvar::frontend
