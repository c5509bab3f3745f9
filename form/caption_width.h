#pragma once

#include "form/control.h"

namespace zelvar::form {

// Check boxes and radio buttons draw their mark left of the caption. The
// layout's widths are those of the caption in the layout's own font with
// kMarkRoom beside it, at 96 dpi: the mark and the gap to the text.
inline constexpr int kMarkRoom = 19;

constexpr bool HasMark(Kind kind) {
    return kind == Kind::CheckBox || kind == Kind::RadioButton;
}

// The width of a control with a mark at dpi, for a caption captionWidth
// pixels wide there in the installed font: the layout's width, or more, to
// the right, where the caption needs it beside the mark, which takes
// markRoom pixels at dpi (the layout's room at least: a toolkit whose mark
// with its margins is wider says so). Never narrower than the layout.
int WidthForCaption(const Control& control, int captionWidth, int dpi = kDesignDpi,
                    int markRoom = 0);

// The layout's room for the mark at dpi.
int MarkRoomAt(int dpi);

}  // namespace zelvar::form
