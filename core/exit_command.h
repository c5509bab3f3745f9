#pragma once

#include "core/shell.h"
#include "core/system_directory.h"

namespace zelvar::core {

// Whether a shell request is exactly the system's exit command as the
// schedule builds it: "open" of the system directory's RUNDLL32.EXE with
// "user.exe,exitwindows". The directory is read afresh, with the schedule's
// buffer and size; when it cannot be read nothing counts as the command. The
// owner window, the working directory and the show command are not looked at.
// A platform's shell carries this one command out in its own way.
bool IsExitCommand(const ShellRequest& request, SystemDirectory& directory);

}  // namespace zelvar::core
