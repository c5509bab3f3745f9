#pragma once

#include "form/color.h"

namespace zelvar::form {

// Step ColorIndex of ColorCount from FromColor to ToColor, as an RGB colour:
// index 1 is FromColor, index ColorCount is ToColor, the steps between are
// graded per channel with MulDiv's rounding. System colours are resolved in
// system. A single step (ColorCount 1) is FromColor, as index 1 is for every
// longer fade.
// Throws ERangeError when ColorIndex lies outside 1 ... ColorCount.
TColor FadeColor(TColor FromColor, TColor ToColor, int ColorIndex, int ColorCount,
                 const SystemColors& system);

}  // namespace zelvar::form
