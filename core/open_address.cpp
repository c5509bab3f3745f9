/*
 * Wraps the address in a fixed "open" request and reduces the shell's numeric result to a bool:
 * ProgramShell's 42 gives true, its 2 and 31 false.
 */
#include "core/open_address.h"

#include "core/texts.h"

namespace zelvar::core {

bool OpenAddress(Shell& shell, const std::string& address) {
    const ShellRequest request{.owner = 0,
                               .operation = texts::kShellOpen,
                               .file = address,
                               .parameters = "",
                               .directory = "",
                               .showCommand = SW_SHOWNORMAL};
    return shell.ShellExecute(request) >= kFirstShellSuccess;
}

}  // namespace zelvar::core
