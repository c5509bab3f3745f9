#include "form/fade_color.h"

#include <string>

#include "form/errors.h"
#include "form/mul_div.h"

namespace zelvar::form {

namespace {

std::uint8_t fadeChannel(int from, int to, int ColorIndex, int ColorCount) {
    const int step = ColorCount == 1 ? 0 : MulDiv(ColorIndex - 1, to - from, ColorCount - 1);
    return static_cast<std::uint8_t>((from + step) & 0xFF);
}

}  // namespace

TColor FadeColor(TColor FromColor, TColor ToColor, int ColorIndex, int ColorCount,
                 const SystemColors& system) {
    if (ColorIndex < 1 || ColorIndex > ColorCount) {
        throw ERangeError("ColorIndex can't be less than 1 or greater than " +
                          std::to_string(ColorCount));
    }
    const TColor from = Resolve(FromColor, system);
    const TColor to = Resolve(ToColor, system);
    return TColor::Rgb(fadeChannel(from.red(), to.red(), ColorIndex, ColorCount),
                       fadeChannel(from.green(), to.green(), ColorIndex, ColorCount),
                       fadeChannel(from.blue(), to.blue(), ColorIndex, ColorCount));
}

}  // namespace zelvar::form
