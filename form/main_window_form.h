#pragma once

#include "form/window.h"

namespace zelvar::form {

// The main window `Form1` (`TForm1`): "Zelvar", 446 x 307, with the
// schedule's controls, the status text, the buttons and the web link.
const Window& Form1();

}  // namespace zelvar::form
