#pragma once

#include "frontend/minimize_to_tray.h"
#include "win32/ui/icon_presence.h"
#include "win32/ui/kept_focus.h"
#include "win32/ui/minimize_to_tray.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32::testing {

// A window that goes into the tray as the main window does: the shared
// policy over the Win32 carrier, with the policy's operations at hand. The
// window, the tray and the window's focus must outlive it.
class CarriedToTray {
public:
    CarriedToTray(HWND window, const ui::IconPresence& tray, ui::KeptFocus& focus)
        : carrier_(window, tray, focus, policy_) {}

    void startMinimized() { policy_.startMinimized(); }
    // The first showing with the show command the program was started with,
    // as the start-up makes it.
    void showAtStart(int showCommand) {
        carrier_.setShowCommand(showCommand);
        if (ui::MinimizeToTray::IsMinimizingCommand(showCommand)) {
            policy_.startMinimized();
        }
        policy_.showAtStart();
    }
    bool isMinimized() const { return policy_.isMinimized(); }
    void restore() { policy_.restore(); }

private:
    frontend::MinimizeToTray policy_;
    ui::MinimizeToTray carrier_;
};

}  // namespace zelvar::win32::testing
