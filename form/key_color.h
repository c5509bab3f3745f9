#pragma once

#include "form/color.h"

namespace zelvar::form {

// The colour the text is drawn in on its picture, told apart from the
// background by exact equality. It is chosen from the stored colours, never
// from what they resolve to, and always differs from the background's stored
// value (a clGreen font on clRed gets clGreen). The font colour itself never
// reaches that picture, so the key may equal it.
TColor KeyColor(TColor BackgroundColor, TColor FontColor);

}  // namespace zelvar::form
