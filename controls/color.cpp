#include "controls/color.h"

namespace zelvar::controls {

namespace {

QColor systemColor(SystemColor color, const QPalette& palette) {
    constexpr QPalette::ColorGroup group = QPalette::Active;
    switch (color) {
        case SystemColor::WindowText:
            return palette.color(group, QPalette::WindowText);
        // Windows and dialogs are drawn in the button face colour; Qt paints
        // them with the Window role, so that is what blends in with them.
        case SystemColor::BtnFace:
            return palette.color(group, QPalette::Window);
    }
    return palette.color(group, QPalette::WindowText);
}

}  // namespace

QRgb TColor::resolve(const QPalette& palette) const {
    if (!isSystem()) {
        // The low byte is red: clNavy is stored as 0x800000 and gives red 0, green 0, blue 128.
        return qRgb(static_cast<int>(value_ & 0xFFU), static_cast<int>(value_ >> 8 & 0xFFU),
                    static_cast<int>(value_ >> 16 & 0xFFU));
    }
    // The mask drops the system bit: 0x8000000F becomes 15, BtnFace.
    const auto index = static_cast<SystemColor>(value_ & 0xFFU);
    return systemColor(index, palette).rgb();
}

}  // namespace zelvar::controls
