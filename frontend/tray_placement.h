#pragma once

namespace zelvar::frontend {

// Where the main window is, as the program itself knows it. Both editions
// decide with this what a minimize, a restore and a tray that comes or goes
// do to the window; their front ends only carry the answer out.
//
// The program keeps its own word for a window that it hid into the tray: a
// window manager may describe a hidden window in its own way (xfwm4 marks it
// Withdrawn, openbox and KWin delete its WM_STATE, and the toolkit then calls
// it not minimized), and none of that makes the window less hidden. What the
// window system says counts only while the window is on the screen.
class TrayPlacement {
public:
    enum class Place {
        Shown,        // on the screen in the normal state
        OnTaskbar,    // minimized, with its taskbar entry
        InTray,       // hidden by the program, only the icon left
        NotShownYet,  // a start in the tray: never shown, only the icon
    };

    // What the tray can do for a hidden window now.
    enum class Icon {
        Shown,    // a tray host shows the icon: the window can be found by it
        Awaited,  // a host is there and has been given the icon, but has not
                  // shown it yet
        Absent,   // no tray shows the icon
    };

    enum class Action {
        Nothing,
        Show,           // the first showing, in the normal state
        ShowMinimized,  // minimized on the taskbar, where it can be found
        Hide,           // out of sight and off the taskbar
        Restore,        // the normal state, in front, the focus where it was
    };

    // Whether the window system tells the program when its window is
    // minimized: all but Wayland. Where it never tells, a restore cannot
    // know whether the window is out of sight, so it always restores.
    enum class MinimizeReports { Told, NotTold };

    explicit TrayPlacement(MinimizeReports reports = MinimizeReports::Told) : reports_(reports) {}

    Place place() const { return place_; }
    // Hidden in the tray, on the taskbar, or not shown yet: what restore
    // brings back.
    bool isMinimized() const { return place_ != Place::Shown; }

    // A start in the tray, before the first showing.
    void startMinimized() { place_ = Place::NotShownYet; }

    // The first showing: the window, or after a start in the tray only the
    // icon; without one (and none awaited) the window waits on the taskbar.
    Action atStart(Icon icon);

    // The window system reports the window on the screen minimized, or
    // normal again (a restore from the taskbar). Nothing changes for a
    // window that the program hid.
    void minimizedByWindowSystem();
    void normalByWindowSystem();

    // The window was put on the screen by other means than this placement's
    // answers (normal or minimized): it is where the window system shows it.
    void shownElsewhere(bool minimized);

    // Once a minimize has settled: into the tray if the icon is shown there.
    Action settleMinimize(Icon icon);

    // "Obnoviť", a double click on the icon, the host's activation.
    Action restore();

    // The tray came, went, or showed the icon: a tray that shows the icon
    // takes a window that waits on the taskbar; without a tray a hidden
    // window comes back to the taskbar, so that it is never lost.
    Action trayChanged(Icon icon);

private:
    const MinimizeReports reports_;
    Place place_ = Place::Shown;
};

}  // namespace zelvar::frontend
