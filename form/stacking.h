#pragma once

#include <vector>

#include "form/window.h"

namespace zelvar::form {

// The controls with an area on the window, from the bottom of the pile to
// the top: where two overlap, the later one is drawn over the earlier. Within
// its parent a control lies above the controls made before it, and a frame
// lies with everything it holds where the frame stands among its siblings,
// beneath what its parent makes after it. So `Aktivovat`, on the window and
// made after the frame `GroupBox` whose area it lies over, is drawn above
// the frame and above all the frame holds (`Tray` reaches two rows into it).
std::vector<const Control*> StackingOrder(const Window& window);

}  // namespace zelvar::form
