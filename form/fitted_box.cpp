#include "form/fitted_box.h"

#include "form/caption_width.h"

namespace zelvar::form {

Bounds FittedBox(const Control& control, const Bounds& box, Size text, int dpi, int markRoom) {
    if (SizesToItsText(control)) {
        return {box.left, box.top, text.width, text.height};
    }
    if (HasMark(control.kind)) {
        return {box.left, box.top, WidthForCaption(control, text.width, dpi, markRoom), box.height};
    }
    return box;
}

}  // namespace zelvar::form
