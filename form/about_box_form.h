#pragma once

#include "form/window.h"

namespace zelvar::form {

// The About box `AboutBox` (`TAboutBox`): "O programe", 270 x 87, with the
// program's name, the maker line and the mail link.
const Window& AboutBox();

}  // namespace zelvar::form
