#pragma once

#include <string>

#include "core/shell.h"

namespace zelvar::ui {

// Opens a web or mail address through the desktop shell, with no owner
// window; a result below kFirstShellSuccess (33 and 34 included) is answered
// by the error box and nothing else.
void openLink(core::Shell& shell, const std::string& address);

}  // namespace zelvar::ui
