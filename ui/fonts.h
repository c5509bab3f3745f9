#pragma once

#include <QFont>

namespace zelvar::ui::fonts {

// The windows are laid out in pixels for 8-point fonts at 96 dpi. Liberation
// Sans (Debian's fonts-liberation) has Arial's metrics and comes closest to
// the sizes the layout gives every text; sizes are set in pixels so that the
// layout does not depend on the screen's dpi setting, and the letters sit a
// little closer than the face's own spacing.

// The font of every window and control unless stated: 11-pixel characters.
// Arial, 8 point, of the links and the flat button, comes out the same.
QFont windowFont();
// The bold font of the remaining time.
QFont boldWindowFont();
// The countdown of the confirmation dialog: Arial, 12 pixels, bold.
QFont countdownFont();

}  // namespace zelvar::ui::fonts
