#pragma once

#include "form/control.h"
#include "form/window.h"

namespace zelvar::form {

// Whether a control's place depends on the size of its caption: a label
// that sizes itself to its text, a check box or a radio button. A toolkit
// measures no other control's caption.
constexpr bool FitsItsCaption(const Control& control) {
    return SizesToItsText(control) || control.kind == Kind::CheckBox ||
           control.kind == Kind::RadioButton;
}

// Where a control stands once its caption is measured in the installed
// font, the same in both editions. box is the layout's box of the control
// at dpi (in its parent or in the window, as the toolkit places it) and
// text the size of its caption there. A label that sizes itself to its text
// (SizesToItsText) takes that size from the box's top-left corner; a check
// box or radio button keeps the box's height and takes WidthForCaption's
// width (markRoom as there); every other control keeps the box.
Bounds FittedBox(const Control& control, const Bounds& box, Size text, int dpi = kDesignDpi,
                 int markRoom = 0);

}  // namespace zelvar::form
