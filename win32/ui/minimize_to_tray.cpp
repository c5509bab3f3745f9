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

bool isMinimizingCommand(int showCommand) {
    return showCommand == SW_SHOWMINNOACTIVE || showCommand == SW_SHOWMINIMIZED ||
           showCommand == SW_MINIMIZE;
}

}  // namespace

MinimizeToTray::MinimizeToTray(HWND window, const IconPresence& tray, KeptFocus& focus)
    : window_(window), tray_(tray), focus_(focus) {
    if (!SetWindowSubclass(window_, &MinimizeToTray::subclassProcedure, kSubclassId,
                           reinterpret_cast<DWORD_PTR>(this))) {
        throw std::runtime_error("the main window cannot be watched for its minimize");
    }
}

MinimizeToTray::~MinimizeToTray() {
    RemoveWindowSubclass(window_, &MinimizeToTray::subclassProcedure, kSubclassId);
}

void MinimizeToTray::startMinimized() {
    placement_.startMinimized();
}

void MinimizeToTray::showAtStart(int showCommand) {
    if (isMinimizingCommand(showCommand)) {
        placement_.startMinimized();
    }
    switch (placement_.atStart(icon())) {
        case core::TrayPlacement::Action::Show:
            ShowWindow(window_, showCommand);
            break;
        case core::TrayPlacement::Action::ShowMinimized:
            ShowWindow(window_, SW_SHOWMINNOACTIVE);
            break;
        default:
            break;
    }
}

bool MinimizeToTray::isMinimized() const {
    return placement_.isMinimized();
}

void MinimizeToTray::restore() {
    const bool neverShown = placement_.place() == core::TrayPlacement::Place::NotShownYet;
    if (placement_.restore() != core::TrayPlacement::Action::Restore) {
        return;
    }
    // SW_RESTORE shows a hidden window too, in the place it was minimized
    // from.
    ShowWindow(window_, neverShown ? SW_SHOWNORMAL : SW_RESTORE);
    SetForegroundWindow(window_);
    focus_.giveBack();
}

core::TrayPlacement::Icon MinimizeToTray::icon() const {
    return tray_.isIconShown() ? core::TrayPlacement::Icon::Shown
                               : core::TrayPlacement::Icon::Absent;
}

LRESULT CALLBACK MinimizeToTray::subclassProcedure(HWND window, UINT message, WPARAM wParam,
                                                   LPARAM lParam, UINT_PTR, DWORD_PTR self) {
    reinterpret_cast<MinimizeToTray*>(self)->watch(message, wParam);
    return DefSubclassProc(window, message, wParam, lParam);
}

void MinimizeToTray::watch(UINT message, WPARAM wParam) {
    if (message == WM_SIZE && wParam == SIZE_MINIMIZED) {
        placement_.minimizedByWindowSystem();
        PostMessageW(window_, hideMessage(), 0, 0);
    } else if (message == WM_SIZE && IsWindowVisible(window_)) {
        placement_.normalByWindowSystem();
    } else if (message == hideMessage()) {
        settleMinimize();
    }
}

void MinimizeToTray::settleMinimize() {
    // Restored in the meantime, or no icon to come back by: stays as it is.
    if (!IsIconic(window_)) {
        placement_.normalByWindowSystem();
    }
    if (placement_.settleMinimize(icon()) == core::TrayPlacement::Action::Hide) {
        ShowWindow(window_, SW_HIDE);
    }
}

}  // namespace zelvar::win32::ui
