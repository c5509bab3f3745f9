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

MinimizeToTray::MinimizeToTray(HWND window, const IconPresence& tray, KeptFocus& focus,
                               frontend::MinimizeToTray& policy)
    : window_(window), tray_(tray), focus_(focus), policy_(policy) {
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
    focus_.giveBack();
}

LRESULT CALLBACK MinimizeToTray::subclassProcedure(HWND window, UINT message, WPARAM wParam,
                                                   LPARAM lParam, UINT_PTR, DWORD_PTR self) {
    reinterpret_cast<MinimizeToTray*>(self)->watch(message, wParam);
    return DefSubclassProc(window, message, wParam, lParam);
}

void MinimizeToTray::watch(UINT message, WPARAM wParam) {
    if (message == WM_SIZE && wParam == SIZE_MINIMIZED) {
        policy_.minimizedByWindowSystem();
        PostMessageW(window_, hideMessage(), 0, 0);
    } else if (message == WM_SIZE && IsWindowVisible(window_)) {
        policy_.normalByWindowSystem();
    } else if (message == hideMessage()) {
        policy_.settleMinimize(IsIconic(window_) != FALSE);
    }
}

}  // namespace zelvar::win32::ui
