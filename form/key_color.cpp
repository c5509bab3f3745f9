#include "form/key_color.h"

namespace zelvar::form {

TColor KeyColor(TColor BackgroundColor, TColor FontColor) {
    if (BackgroundColor == clGreen || (FontColor == clGreen && BackgroundColor != clRed)) {
        return clRed;
    }
    return clGreen;
}

}  // namespace zelvar::form
