#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "form/color.h"
#include "form/control.h"
#include "form/font.h"

namespace zelvar::form {

enum class Border : std::uint8_t {
    // Fixed size, a title bar with the system menu and the close box, and
    // the minimize box where the window has one.
    Single,
    // A dialog frame: fixed size, the close box only.
    Dialog,
};

// Where a window is put when it is shown.
enum class Placement : std::uint8_t {
    // Where the settings say (the main window); the design position until then.
    FromSettings,
    // At the design position on the screen when first shown; a window made
    // once and hidden between showings then keeps where the user leaves it.
    Designed,
    // Centred on the desktop, at every showing.
    DesktopCenter,
};

// The font of every window: MS Sans Serif, 8 points, the default character
// set, the window text colour.
inline constexpr Font kWindowFont{.face = "MS Sans Serif", .height = -11};

struct Size {
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(const Size&, const Size&) = default;
};

struct Point {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(const Point&, const Point&) = default;
};

// One window of the program and its controls.
struct Window {
    // The window's object (`Form1`) and class (`TForm1`).
    std::string_view name{};
    std::string_view className{};
    std::string_view caption{};
    // The client area in pixels at 96 dpi.
    Size clientSize{};
    Border border = Border::Dialog;
    bool minimizeBox = false;
    Placement placement = Placement::Designed;
    std::optional<Point> designPosition{};
    TColor colour = clBtnFace;
    // Every control's unless it has its own.
    Font font{};
    // Tooltips of the window: off; only controls with their own are shown.
    bool showHint = false;
    // In the order the window makes them, the order its class declares them:
    // every frame before what it holds. Where controls overlap, the order
    // decides which is drawn over which (form/stacking.h).
    std::span<const Control> controls{};
};

}  // namespace zelvar::form
