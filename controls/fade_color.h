#pragma once

#include <QPalette>

#include "controls/color.h"

namespace zelvar::controls {

// Step ColorIndex of ColorCount from FromColor to ToColor, as an RGB colour:
// index 1 is FromColor, index ColorCount is ToColor, the steps between are
// graded per channel. System colours are resolved in palette. A single step
// (ColorCount 1) is FromColor, as index 1 is for every longer fade.
// Throws ERangeError when ColorIndex lies outside 1 ... ColorCount.
TColor FadeColor(TColor FromColor, TColor ToColor, int ColorIndex, int ColorCount,
                 const QPalette& palette);

}  // namespace zelvar::controls
