/*
 * Passes each change of the window or its tray icon to the placement and carries the returned
 * action out on the attached window. Before attach, asking for the icon or carrying out anything
 * but Nothing throws std::logic_error.
 */
#include "frontend/minimize_to_tray.h"

#include <stdexcept>

namespace zelvar::frontend {

using Action = TrayPlacement::Action;

WindowInTray& MinimizeToTray::window() const {
    if (window_ == nullptr) {
        throw std::logic_error("the minimize into the tray has no window yet");
    }
    return *window_;
}

void MinimizeToTray::showAtStart() {
    carryOut(placement_.atStart(window().trayIcon()));
}

void MinimizeToTray::restore() {
    // Read before placement_.restore(), which may change the place and lose the fact that the
    // window was never shown.
    const bool neverShown = placement_.place() == TrayPlacement::Place::NotShownYet;
    carryOut(placement_.restore(), neverShown);
}

void MinimizeToTray::settleMinimize(bool stillMinimized) {
    if (!stillMinimized) {
        // Told first, so that settleMinimize below decides for a window that is normal again and
        // does not hide it.
        placement_.normalByWindowSystem();
    }
    carryOut(placement_.settleMinimize(window().trayIcon()));
}

void MinimizeToTray::trayChanged() {
    carryOut(placement_.trayChanged(window().trayIcon()));
}

void MinimizeToTray::carryOut(Action action, bool neverShown) {
    switch (action) {
        case Action::Nothing:
            return;
        case Action::Show:
            window().ShowWindow();
            return;
        case Action::ShowMinimized:
            window().ShowMinimized();
            return;
        case Action::Hide:
            window().HideWindow();
            return;
        case Action::Restore:
            window().RestoreWindow(neverShown);
            return;
    }
}

}  // namespace zelvar::frontend
