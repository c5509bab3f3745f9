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

MinimizeToTray::MinimizeToTray(HWND window, const IconPresence& tray)
    : window_(window), tray_(tray) {
    if (!SetWindowSubclass(window_, &MinimizeToTray::subclassProcedure, kSubclassId,
                           reinterpret_cast<DWORD_PTR>(this))) {
        throw std::runtime_error("the main window cannot be watched for its minimize");
    }
}

MinimizeToTray::~MinimizeToTray() {
    RemoveWindowSubclass(window_, &MinimizeToTray::subclassProcedure, kSubclassId);
}

void MinimizeToTray::startMinimized() {
    notShownYet_ = true;
}

void MinimizeToTray::showAtStart(int showCommand) {
    if (isMinimizingCommand(showCommand)) {
        notShownYet_ = true;
    }
    if (!notShownYet_) {
        ShowWindow(window_, showCommand);
    } else if (!tray_.isIconShown()) {
        notShownYet_ = false;
        ShowWindow(window_, SW_SHOWMINNOACTIVE);
    }
}

bool MinimizeToTray::isMinimized() const {
    return notShownYet_ || IsIconic(window_);
}

void MinimizeToTray::restore() {
    if (!isMinimized()) {
        return;
    }
    if (notShownYet_) {
        notShownYet_ = false;
        ShowWindow(window_, SW_SHOWNORMAL);
    } else {
        // Shows a hidden window too, in the place it was minimized from.
        ShowWindow(window_, SW_RESTORE);
    }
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
        PostMessageW(window_, hideMessage(), 0, 0);
    } else if (message == hideMessage()) {
        hideIfMinimized();
    }
}

void MinimizeToTray::hideIfMinimized() {
    // Restored in the meantime, or no icon to come back by: stays as it is.
    if (IsIconic(window_) && IsWindowVisible(window_) && tray_.isIconShown()) {
        ShowWindow(window_, SW_HIDE);
    }
}

}  // namespace zelvar::win32::ui
