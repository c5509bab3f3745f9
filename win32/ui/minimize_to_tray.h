#pragma once

#include "core/tray_placement.h"
#include "win32/ui/icon_presence.h"
#include "win32/ui/kept_focus.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32::ui {

// How the main window goes into the tray and comes back: core::TrayPlacement
// decides, this carries it out on the Win32 window.
//
// A minimize (the title bar's button, the system menu, the taskbar) hides the
// window, and with it its taskbar button, so that only the tray icon
// remains; but only while the icon is in the tray: without it the window
// stays minimized on the taskbar, where it can be found again.
//
// "Minimized" is the program's state: hidden in the tray, minimized on the
// taskbar, or not shown yet after a start in the tray.
//
// It subclasses the window (SetWindowSubclass), so the window's own
// procedure needs to do nothing for it: it sees the window's messages first
// and hands every one on. Wiring it into the main window:
//     MinimizeToTray minimize(mainWindow, tray, focus);   // after the TTrayIcon
//     if (startInTray) minimize.startMinimized();  // while the settings load
//     minimize.showAtStart(showCommand);            // instead of ShowWindow
//     void TrayIcon1DblClick() { minimize.restore(); }
class MinimizeToTray {
public:
    // All must outlive this; focus is the window's, which a restore gives
    // back.
    MinimizeToTray(HWND window, const IconPresence& tray, KeptFocus& focus);
    ~MinimizeToTray();
    MinimizeToTray(const MinimizeToTray&) = delete;
    MinimizeToTray& operator=(const MinimizeToTray&) = delete;

    // A start in the tray: the window counts as minimized before it is
    // ever shown.
    void startMinimized();

    // The first showing, with the show command the program was started
    // with. A minimized window (a start in the tray, or a command that
    // minimizes: SW_SHOWMINNOACTIVE, SW_SHOWMINIMIZED, SW_MINIMIZE) stays out
    // of sight with only the icon, or starts minimized on the taskbar when
    // the icon is not in the tray; any other is shown with the command.
    void showAtStart(int showCommand);

    // Whether the program is minimized, as restore sees it.
    bool isMinimized() const;

    // Brings a minimized window back: the normal state at its position, in
    // front, the focus on the control that had it (KeptFocus). Does nothing at all
    // otherwise, not even bring the window to the front. "Obnoviť", the
    // icon and a second start of the program all come here.
    void restore();

private:
    static LRESULT CALLBACK subclassProcedure(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam, UINT_PTR id, DWORD_PTR self);
    void watch(UINT message, WPARAM wParam);
    void settleMinimize();
    core::TrayPlacement::Icon icon() const;

    HWND window_;
    const IconPresence& tray_;
    KeptFocus& focus_;
    core::TrayPlacement placement_;
};

}  // namespace zelvar::win32::ui
