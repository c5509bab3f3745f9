#include "win32/ui/minimize_to_tray.h"

#include <stdexcept>

#include <commctrl.h>

namespace zelvar::win32::ui {

namespace {

constexpr UINT_PTR kSubclassId = 0x5A54;  // one subclass of this kind per window

// Asks for the hide once the minimize is over: hiding from inside it would
// race the window manager, which is still iconifying the window.
UINT hideMessage() {
    static const UINT message = RegisterWindowMessageW(L"Zelvar.MinimizeToTray.Hide");
    return message;
}

}  // namespace

bool MinimizeToTray::IsMinimizingCommand(int showCommand) {
    return showCommand == SW_SHOWMINNOACTIVE || showCommand == SW_SHOWMINIMIZED ||
           showCommand == SW_MINIMIZE;
}

MinimizeToTray::MinimizeToTray(HWND window, const IconPresence& tray,
                               frontend::MinimizeToTray& policy)
    : window_(window), tray_(tray), policy_(policy) {
    policy_.attach(*this);
    if (!SetWindowSubclass(window_, &MinimizeToTray::subclassProcedure, kSubclassId,
                           reinterpret_cast<DWORD_PTR>(this))) {
        throw std::runtime_error("the main window cannot be watched for its minimize");
    }
}

MinimizeToTray::~MinimizeToTray() {
    RemoveWindowSubclass(window_, &MinimizeToTray::subclassProcedure, kSubclassId);
}

frontend::TrayPlacement::Icon MinimizeToTray::trayIcon() const {
    return tray_.isIconShown() ? frontend::TrayPlacement::Icon::Shown
                               : frontend::TrayPlacement::Icon::Absent;
}

void MinimizeToTray::ShowWindow() {
    ::ShowWindow(window_, showCommand_);
}

void MinimizeToTray::ShowMinimized() {
    ::ShowWindow(window_, SW_SHOWMINNOACTIVE);
}

void MinimizeToTray::HideWindow() {
    ::ShowWindow(window_, SW_HIDE);
}

void MinimizeToTray::RestoreWindow(bool neverShown) {
    // SW_RESTORE shows a hidden window too, in the place it was minimized
    // from.
    ::ShowWindow(window_, neverShown ? SW_SHOWNORMAL : SW_RESTORE);
    SetForegroundWindow(window_);
    restoreFocus();
}

LRESULT CALLBACK MinimizeToTray::subclassProcedure(HWND window, UINT message, WPARAM wParam,
                                                   LPARAM lParam, UINT_PTR, DWORD_PTR self) {
    auto& minimize = *reinterpret_cast<MinimizeToTray*>(self);
    minimize.watch(message, wParam);
    const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
    if (message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam)) {
        // After the window's own handling, which may have put the focus on
        // the window itself: under X the window manager's activation can
        // come again after the restore.
        minimize.restoreFocus();
    }
    return result;
}

void MinimizeToTray::restoreFocus() {
    if (lastFocus_ && IsChild(window_, lastFocus_) && IsWindowVisible(lastFocus_) &&
        IsWindowEnabled(lastFocus_) && GetFocus() != lastFocus_) {
        SetFocus(lastFocus_);
    }
}

void MinimizeToTray::watch(UINT message, WPARAM wParam) {
    if (message == WM_ACTIVATE && LOWORD(wParam) == WA_INACTIVE) {
        // The focus is still where the user left it when the window goes
        // inactive, on its minimize too.
        HWND focus = GetFocus();
        if (focus && IsChild(window_, focus)) {
            lastFocus_ = focus;
        }
    } else if (message == WM_SIZE && wParam == SIZE_MINIMIZED) {
        policy_.minimizedByWindowSystem();
        PostMessageW(window_, hideMessage(), 0, 0);
    } else if (message == WM_SIZE && IsWindowVisible(window_)) {
        policy_.normalByWindowSystem();
    } else if (message == hideMessage()) {
        settleMinimize();
    }
}

void MinimizeToTray::settleMinimize() {
    // Restored in the meantime, or no icon to come back by: stays as it is.
    if (!IsIconic(window_)) {
        policy_.normalByWindowSystem();
    }
    policy_.settleMinimize();
}

}  // namespace zelvar::win32::ui
