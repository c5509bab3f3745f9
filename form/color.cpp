#include "form/color.h"

namespace zelvar::form {

TColor Resolve(TColor color, const SystemColors& system) {
    return color.isSystem() ? system.colour(color.systemColor()) : color;
}

Pixel PixelOf(TColor color, const SystemColors& system) {
    return RgbPixel(Resolve(color, system));
}

}  // namespace zelvar::form
