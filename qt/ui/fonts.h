#pragma once

#include <QFont>

#include "form/font.h"

namespace zelvar::ui::fonts {

// The windows are laid out in pixels for 8-point fonts at 96 dpi, in MS Sans
// Serif, Tahoma and Arial. Liberation Sans (Debian's fonts-liberation) has
// Arial's metrics and comes closest to the sizes the layout gives every
// text, so every face of the form is drawn in it; sizes are set in pixels
// so that the layout does not depend on the screen's dpi setting, and the
// letters sit a little closer than the face's own spacing.

// The installed font for a font of the form: its pixel height, bold and
// underline.
QFont fromForm(const form::Font& font);

}  // namespace zelvar::ui::fonts
