#pragma once

#include "frontend/minimize_to_tray.h"
#include "win32/ui/icon_presence.h"
#include "win32/ui/kept_focus.h"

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
// and hands every one on. A restore gives the focus back where the window's
// KeptFocus keeps it.
class MinimizeToTray : public frontend::WindowInTray {
public:
    // Attaches itself to the policy; the window, the tray, its focus and the
    // policy must outlive this.
    MinimizeToTray(HWND window, const IconPresence& tray, KeptFocus& focus,
                   frontend::MinimizeToTray& policy);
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

    HWND window_;
    const IconPresence& tray_;
    KeptFocus& focus_;
    frontend::MinimizeToTray& policy_;
    int showCommand_ = SW_SHOWNORMAL;
};

}  // namespace zelvar::win32::ui
