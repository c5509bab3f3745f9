#pragma once

#include "frontend/minimize_to_tray.h"
#include "win32/ui/icon_presence.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32::ui {

// The minimize into the tray carried out on a Win32 window: what the shared
// policy (frontend::MinimizeToTray) decides, this does to the window, and it
// tells the policy what the window's messages report. A minimize (the title
// bar's button, the system menu, the taskbar) is settled from a message of
// its own, after the minimize: hiding from inside it would race the window
// manager, which is still iconifying the window.
//
// It subclasses the window (SetWindowSubclass), so the window's own
// procedure needs to do nothing for it: it sees the window's messages first
// and hands every one on. It also gives the focus back to the control that
// had it when the window went inactive, as a dialog does when it is
// activated again.
class MinimizeToTray : public frontend::WindowInTray {
public:
    // Attaches itself to the policy; the window, the tray and the policy
    // must outlive this.
    MinimizeToTray(HWND window, const IconPresence& tray, frontend::MinimizeToTray& policy);
    ~MinimizeToTray() override;
    MinimizeToTray(const MinimizeToTray&) = delete;
    MinimizeToTray& operator=(const MinimizeToTray&) = delete;

    // The show command the program was started with, for the first showing
    // (SW_SHOWMAXIMIZED shows it maximized).
    void setShowCommand(int showCommand) { showCommand_ = showCommand; }
    // Whether a show command minimizes: SW_SHOWMINNOACTIVE, SW_SHOWMINIMIZED,
    // SW_MINIMIZE, which make the window start in the tray.
    static bool IsMinimizingCommand(int showCommand);

    // frontend::WindowInTray on the Win32 window.
    frontend::TrayPlacement::Icon trayIcon() const override;
    void ShowWindow() override;
    void ShowMinimized() override;
    void HideWindow() override;
    void RestoreWindow(bool neverShown) override;

private:
    static LRESULT CALLBACK subclassProcedure(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam, UINT_PTR id, DWORD_PTR self);
    void watch(UINT message, WPARAM wParam);
    void settleMinimize();
    // Back to the control that had the focus when the window went inactive,
    // as a dialog does when it is activated again.
    void restoreFocus();

    HWND window_;
    const IconPresence& tray_;
    frontend::MinimizeToTray& policy_;
    int showCommand_ = SW_SHOWNORMAL;
    HWND lastFocus_ = nullptr;
};

}  // namespace zelvar::win32::ui
