#pragma once

#include <cstdint>

namespace zelvar::form {

// The indexes of the system colours the program uses, as they are stored in a
// TColor with its top bit set (the Windows COLOR_ indexes).
enum class SystemColor : std::uint8_t {
    WindowText = 8,
    BtnFace = 15,
};

// A 32-bit colour as the program stores it: either RGB (red in the low byte,
// then green, then blue) or a system colour that is looked up each time it is
// used. Two TColor values are equal when their stored values are; a system
// colour never equals an RGB colour, whatever it resolves to.
class TColor {
public:
    static constexpr TColor Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
        return TColor(static_cast<std::uint32_t>(red) | static_cast<std::uint32_t>(green) << 8 |
                      static_cast<std::uint32_t>(blue) << 16);
    }
    static constexpr TColor System(SystemColor color) {
        return TColor(kSystemBit | static_cast<std::uint32_t>(color));
    }

    constexpr std::uint32_t value() const { return value_; }
    constexpr bool isSystem() const { return (value_ & kSystemBit) != 0; }
    // Of a system colour: which one.
    constexpr SystemColor systemColor() const { return static_cast<SystemColor>(value_ & 0xFFU); }
    // Of an RGB colour: its channels.
    constexpr std::uint8_t red() const { return static_cast<std::uint8_t>(value_ & 0xFFU); }
    constexpr std::uint8_t green() const { return static_cast<std::uint8_t>(value_ >> 8 & 0xFFU); }
    constexpr std::uint8_t blue() const { return static_cast<std::uint8_t>(value_ >> 16 & 0xFFU); }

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
inline constexpr TColor clBlue = TColor::Rgb(0, 0, 255);
inline constexpr TColor clWhite = TColor::Rgb(255, 255, 255);

inline constexpr TColor clWindowText = TColor::System(SystemColor::WindowText);
inline constexpr TColor clBtnFace = TColor::System(SystemColor::BtnFace);

// What the system colours are now, as the toolkit tells: the Qt palette, or
// GetSysColor on Windows.
class SystemColors {
public:
    virtual ~SystemColors() = default;
    // An RGB TColor.
    virtual TColor colour(SystemColor color) const = 0;
};

// The colour's RGB now: an RGB colour is itself, a system colour is looked up.
TColor Resolve(TColor color, const SystemColors& system);

// One pixel of a picture: 0xFFRRGGBB, as QImage::Format_RGB32 and a 32-bit
// top-down DIB section hold their pixels in memory on a little-endian machine.
using Pixel = std::uint32_t;

// The top byte, which the toolkits fill differently (Qt with 0xFF, GDI's text
// drawing with 0), is no part of a pixel's colour.
inline constexpr Pixel kColourBits = 0x00FFFFFFU;

// The pixel of an RGB colour.
constexpr Pixel RgbPixel(TColor rgb) {
    return 0xFF000000U | static_cast<Pixel>(rgb.red()) << 16 |
           static_cast<Pixel>(rgb.green()) << 8 | rgb.blue();
}

// The pixel of a colour, system colours resolved.
Pixel PixelOf(TColor color, const SystemColors& system);

}  // namespace zelvar::form
