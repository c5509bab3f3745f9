/*
 * Grades a colour between two others, after resolving both to RGB, channel by channel.
 */
#include "controls/fade_color.h"

#include <string>

#include "controls/errors.h"
#include "controls/mul_div.h"

namespace zelvar::controls {

namespace {

std::uint8_t fadeChannel(int from, int to, int ColorIndex, int ColorCount) {
    // A single step would divide by 0, for which MulDiv answers -1. From 0 to 255, index 2 of 3
    // adds 127.5 rounded to 128.
    const int step = ColorCount == 1 ? 0 : MulDiv(ColorIndex - 1, to - from, ColorCount - 1);
    return static_cast<std::uint8_t>((from + step) & 0xFF);
}

}  // namespace

TColor FadeColor(TColor FromColor, TColor ToColor, int ColorIndex, int ColorCount,
                 const QPalette& palette) {
    // Also rejects every ColorCount below 1, as no index can satisfy both bounds.
    if (ColorIndex < 1 || ColorIndex > ColorCount) {
        throw ERangeError("ColorIndex can't be less than 1 or greater than " +
                          std::to_string(ColorCount));
    }
    const QRgb from = FromColor.resolve(palette);
    const QRgb to = ToColor.resolve(palette);
    return TColor::Rgb(fadeChannel(qRed(from), qRed(to), ColorIndex, ColorCount),
                       fadeChannel(qGreen(from), qGreen(to), ColorIndex, ColorCount),
                       fadeChannel(qBlue(from), qBlue(to), ColorIndex, ColorCount));
}

}  // namespace zelvar::controls
