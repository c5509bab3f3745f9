#pragma once

#include "form/control.h"
#include "form/window.h"

namespace zelvar::form {

// The top-left corner of a window's frame centred on a screen, both in the
// same pixels: the room left over on each axis halved, rounded toward zero,
// so that a frame larger than the screen overhangs it on both sides. This is
// where the windows placed centred (the confirmation, the error box) stand.
Point CentredOn(const Bounds& screen, Size frame);

}  // namespace zelvar::form
