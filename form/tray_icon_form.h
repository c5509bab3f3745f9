#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace zelvar::form {

// An entry of a popup menu: its name, its caption ("-" for a separator
// line) and the handler of the main window that choosing it runs.
struct MenuItem {
    std::string_view name;
    std::string_view caption;
    std::string_view onClick;
};

constexpr bool IsSeparator(const MenuItem& item) {
    return item.caption == "-";
}

// How many pictures the tray icon's ImageList1 holds: 0 the red disc with
// the white cross, 1 the yellow disc with the exclamation mark. The icon
// shows them in turn.
inline constexpr std::size_t kImageList1Size = 2;

// The main window's icon in the notification area, a component without a
// window area: its first tooltip, how often it changes its picture and its
// menu, which nothing changes while the program runs. Its double click is
// wired as the window's controls are (form/events.h).
struct TrayIcon {
    std::string_view name;
    std::string_view hint;
    // Milliseconds from one picture to the next.
    int cycleInterval = 0;
    std::string_view menuName;
    // Top to bottom.
    std::span<const MenuItem> menu;
};

// TrayIcon1 with PopupMenu1: "Obnoviť", "O programe...", "Aktivovať",
// "Deaktivovať" and "Koniec", with separators between the groups.
const TrayIcon& TrayIcon1();

}  // namespace zelvar::form
