#pragma once

#include <cstdint>

#include "form/text_layout.h"

namespace zelvar::form {

// Where the scrolling status text's picture stands: x of the text picture's
// left edge relative to the control's, in logical pixels, and how the ticks
// move it. The picture covers the whole control while
// width - textPictureWidth <= position <= 0; the two ends are the start
// positions of the two directions, and every wrap lands on one of them.
struct ScrollGeometry {
    int width = 0;
    int textPictureWidth = 0;
    // The left end of the covering range, where tdLeftToRight starts.
    long long wrapLine() const { return static_cast<long long>(width) - textPictureWidth; }
};

// Just outside the control: left of it for tdLeftToRight, right of it for
// tdRightToLeft.
int StartPosition(TTextDirection direction, ScrollGeometry geometry);

// A position pulled back into the covering range, so that a picture made
// narrower never leaves columns showing the bare fade mask.
int KeepCovered(int position, ScrollGeometry geometry);

struct Step {
    int position;
    bool wrapped;
};

// One tick: PixelJump pixels in the direction, and back to the start once
// the text has left the control (at 0 for tdLeftToRight, at the wrap line
// for tdRightToLeft, those included). Counted in 64 bits, so no jump can
// overflow; the result is kept in the int range.
Step ScrollStep(int position, int PixelJump, TTextDirection direction, ScrollGeometry geometry);

// The ticks from one wrap to the next for a positive jump:
// ceil((text width + control width) / PixelJump).
std::int64_t CycleLength(int PixelJump, ScrollGeometry geometry);

// Where that many ticks would leave the text, without stepping through them
// all: from the first wrap on the text runs through the same cycle again and
// again. A jump of 0 or less never wraps; its steps add up to one move.
int CatchUp(int position, std::int64_t ticks, int PixelJump, TTextDirection direction,
            ScrollGeometry geometry);

}  // namespace zelvar::form
