#pragma once

#include <QPalette>
#include <QRgb>
#include <cstdint>

namespace zelvar::controls {

// The indexes of the system colours the program uses, as they are stored in a
// TColor with its top bit set.
enum class SystemColor : std::uint8_t {
    WindowText = 8,
    BtnFace = 15,
};

// A 32-bit colour as the program stores it: either RGB (red in the low byte,
// then green, then blue) or a system colour that is looked up in the current
// palette each time it is used. Two TColor values are equal when their stored
// values are; a system colour never equals an RGB colour, whatever it
// resolves to.
class TColor {
public:
    static constexpr TColor Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
        return TColor(static_cast<std::uint32_t>(red) | static_cast<std::uint32_t>(green) << 8 |
                      static_cast<std::uint32_t>(blue) << 16);
    }
    static constexpr TColor System(SystemColor color) {
        return TColor(kSystemBit | static_cast<std::uint32_t>(color));
    }
    static constexpr TColor FromQRgb(QRgb rgb) {
        return Rgb(static_cast<std::uint8_t>(qRed(rgb)), static_cast<std::uint8_t>(qGreen(rgb)),
                   static_cast<std::uint8_t>(qBlue(rgb)));
    }

    constexpr std::uint32_t value() const { return value_; }
    constexpr bool isSystem() const { return (value_ & kSystemBit) != 0; }

    // The colour's RGB now, opaque. System colours come from the palette's
    // active group, so that a disabled control keeps its colours.
    QRgb resolve(const QPalette& palette) const;

    friend constexpr bool operator==(TColor, TColor) = default;

private:
    static constexpr std::uint32_t kSystemBit = 0x80000000U;

    explicit constexpr TColor(std::uint32_t value) : value_(value) {}

    std::uint32_t value_;
};

inline constexpr TColor clBlack = TColor::Rgb(0, 0, 0);
inline constexpr TColor clGreen = TColor::Rgb(0, 128, 0);
inline constexpr TColor clSilver = TColor::Rgb(192, 192, 192);
inline constexpr TColor clRed = TColor::Rgb(255, 0, 0);
inline constexpr TColor clLime = TColor::Rgb(0, 255, 0);
inline constexpr TColor clWhite = TColor::Rgb(255, 255, 255);

inline constexpr TColor clWindowText = TColor::System(SystemColor::WindowText);
inline constexpr TColor clBtnFace = TColor::System(SystemColor::BtnFace);

}  // namespace zelvar::controls
