#pragma once

#include <string>

#include "core/shell.h"

namespace zelvar::core {

// Opens a web or mail address through the shell ("open", no owner window, no
// parameters, no directory, shown normally). Answers false when the shell's
// result is below kFirstShellSuccess, 33 and 34 included; the caller then
// shows its error box.
bool OpenAddress(Shell& shell, const std::string& address);

}  // namespace zelvar::core
