#pragma once

#include <cstdint>
#include <string_view>

#include "form/color.h"

namespace zelvar::form {

// The character sets the fonts name (the Windows *_CHARSET values).
enum class Charset : std::uint8_t {
    Default = 1,
    // Central European, code page 1250.
    EastEurope = 238,
};

// A font as the layout gives it. The layout is made at 96 dpi, where 8 points
// are 11 pixels.
struct Font {
    std::string_view face{};
    // The character height in pixels at 96 dpi, negative as a LOGFONT's
    // lfHeight takes it: -11 is 8 points.
    int height = -11;
    bool bold = false;
    bool underline = false;
    Charset charset = Charset::Default;
    TColor colour = clWindowText;
};

// The character height in pixels.
constexpr int PixelHeight(const Font& font) {
    return -font.height;
}

}  // namespace zelvar::form
