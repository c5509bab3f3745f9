/*
 * Keeps one state, the window's place, and answers each event with the action the front end must
 * carry out. The place changes before the action is returned, so it already describes the result.
 * A minimize takes two steps: the report sets OnTaskbar, and settleMinimize or a later trayChanged
 * moves that on to InTray.
 */
#include "frontend/tray_placement.h"

namespace zelvar::frontend {

TrayPlacement::Action TrayPlacement::atStart(Icon icon) {
    if (place_ != Place::NotShownYet) {
        return Action::Show;
    }
    if (icon == Icon::Absent) {
        place_ = Place::OnTaskbar;
        return Action::ShowMinimized;
    }
    // A host that was given the icon and has not shown it yet decides later,
    // through trayChanged: shown, the window stays out of sight; never shown,
    // it comes to the taskbar.
    return Action::Nothing;
}

void TrayPlacement::minimizedByWindowSystem() {
    if (place_ == Place::Shown) {
        place_ = Place::OnTaskbar;
    }
}

void TrayPlacement::normalByWindowSystem() {
    if (place_ == Place::OnTaskbar) {
        place_ = Place::Shown;
    }
}

void TrayPlacement::shownElsewhere(bool minimized) {
    // The other two places are already on the screen or taskbar and follow the window system's
    // reports.
    if (place_ == Place::InTray || place_ == Place::NotShownYet) {
        place_ = minimized ? Place::OnTaskbar : Place::Shown;
    }
}

TrayPlacement::Action TrayPlacement::settleMinimize(Icon icon) {
    // NotShownYet does not match, so an icon that appears after a start in the tray leaves the
    // window hidden.
    if (place_ == Place::OnTaskbar && icon == Icon::Shown) {
        place_ = Place::InTray;
        return Action::Hide;
    }
    return Action::Nothing;
}

TrayPlacement::Action TrayPlacement::restore() {
    if (place_ == Place::Shown && reports_ == MinimizeReports::Told) {
        return Action::Nothing;
    }
    place_ = Place::Shown;
    return Action::Restore;
}

TrayPlacement::Action TrayPlacement::trayChanged(Icon icon) {
    switch (icon) {
        case Icon::Shown:
            return settleMinimize(icon);
        case Icon::Awaited:
            return Action::Nothing;
        case Icon::Absent:
            // Both places leave the icon as the only way back to the window.
            if (place_ == Place::InTray || place_ == Place::NotShownYet) {
                place_ = Place::OnTaskbar;
                return Action::ShowMinimized;
            }
            return Action::Nothing;
    }
    return Action::Nothing;
}

}  // namespace zelvar::frontend
