#include "qt/controls/color.h"

namespace zelvar::controls {

TColor PaletteColors::colour(SystemColor color) const {
    constexpr QPalette::ColorGroup group = QPalette::Active;
    QColor resolved = palette_.color(group, QPalette::WindowText);
    // Windows and dialogs are drawn in the button face colour; Qt paints
    // them with the Window role, so that is what blends in with them.
    if (color == SystemColor::BtnFace) {
        resolved = palette_.color(group, QPalette::Window);
    }
    return TColor::Rgb(static_cast<std::uint8_t>(resolved.red()),
                       static_cast<std::uint8_t>(resolved.green()),
                       static_cast<std::uint8_t>(resolved.blue()));
}

QRgb Resolve(TColor color, const QPalette& palette) {
    return form::PixelOf(color, PaletteColors(palette));
}

}  // namespace zelvar::controls
