/*
 * Drives the tray icon from the form's menu through the toolkit's hooks. Created runs first and
 * numbers the menu. A chosen number later comes back to Chosen, which turns it into the entry's
 * name for the events object.
 */
#include "frontend/tray_icon_model.h"

#include <algorithm>
#include <stdexcept>

namespace zelvar::frontend {

void TrayIconModel::Created() {
    unsigned command = 1;
    for (const form::MenuItem& item : form::TrayIcon1().menu) {
        if (form::IsSeparator(item)) {
            hooks_.AddMenuSeparator(item);
        } else {
            hooks_.AddMenuEntry(item, command);
        }
        // Separators use up a number too, so a command stays its position plus one: entry,
        // separator, entry get 1, none, 3.
        ++command;
    }
    hooks_.ShowIcon(iconIndex_, hint_);
    hooks_.StartCycleTimer(form::TrayIcon1().cycleInterval);
}

void TrayIconModel::setHint(std::string_view text) {
    if (text == hint_) {
        return;
    }
    hint_ = std::string(text);
    hooks_.ShowHint(hint_);
}

void TrayIconModel::CycleTimerTimer() {
    iconIndex_ = (iconIndex_ + 1) % static_cast<int>(form::kImageList1Size);
    hooks_.ShowPicture(iconIndex_);
}

unsigned TrayIconModel::CommandOf(std::string_view item) {
    const auto menu = form::TrayIcon1().menu;
    const auto found = std::find_if(menu.begin(), menu.end(), [item](const form::MenuItem& entry) {
        return entry.name == item;
    });
    if (found == menu.end()) {
        throw std::out_of_range("no menu entry " + std::string(item));
    }
    return static_cast<unsigned>(found - menu.begin()) + 1;
}

void TrayIconModel::Chosen(unsigned command) {
    const auto menu = form::TrayIcon1().menu;
    // The range is tested first, since 0 would index far outside the menu.
    if (command < 1 || command > menu.size() || form::IsSeparator(menu[command - 1])) {
        return;
    }
    // Nothing of this may be touched after: the handler may destroy it.
    events_.MenuChosen(menu[command - 1].name);
}

}  // namespace zelvar::frontend
