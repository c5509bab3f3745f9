#include "form/caption_width.h"

#include <algorithm>

#include "form/mul_div.h"

namespace zelvar::form {

namespace {

// As a layout scaled to dpi has it: the edges scale, the width is what lies
// between them.
int ScaledWidth(const Bounds& bounds, int dpi) {
    return MulDiv(bounds.right(), dpi, kDesignDpi) - MulDiv(bounds.left, dpi, kDesignDpi);
}

}  // namespace

int MarkRoomAt(int dpi) {
    return MulDiv(kMarkRoom, dpi, kDesignDpi);
}

int WidthForCaption(const Control& control, int captionWidth, int dpi, int markRoom) {
    const int room = std::max(markRoom, MarkRoomAt(dpi));
    return std::max(ScaledWidth(control.bounds, dpi), room + captionWidth);
}

}  // namespace zelvar::form
