#pragma once

#include <optional>
#include <string_view>

#include "form/color.h"
#include "form/text_layout.h"

namespace zelvar::form {

// The scrolling status text's own properties as a window's layout stores
// them: only the values given are written when the control is loaded, the
// others keep the control's defaults below.
struct ScrollingTextValues {
    std::optional<int> Speed{};
    std::optional<TColor> BackgroundColor{};
    std::optional<int> EdgeFadeWidth{};
    std::optional<TTextLayout> Layout{};
    std::optional<TTextDirection> TextDirection{};
    std::optional<int> PixelJump{};
};

// What a scrolling text is made with, before any stored value is written.
namespace scrolling_text_defaults {
inline constexpr std::string_view Text = "Text";
// The tick period in milliseconds.
inline constexpr int Speed = 50;
inline constexpr TColor BackgroundColor = clBtnFace;
inline constexpr TColor FontColor = clWindowText;
inline constexpr int EdgeFadeWidth = 15;
inline constexpr TTextLayout Layout = TTextLayout::tlCenter;
inline constexpr TTextDirection TextDirection = TTextDirection::tdLeftToRight;
inline constexpr int PixelJump = 1;
inline constexpr int Width = 50;
inline constexpr int Height = 18;
}  // namespace scrolling_text_defaults

}  // namespace zelvar::form
