#pragma once

#include "core/program_shell.h"

namespace zelvar::platform {

// The program's shell on the Linux desktop: an address goes to the desktop's
// own programs (QDesktopServices), the exit command to the power-off.
class DesktopShell : public core::ProgramShell {
public:
    using ProgramShell::ProgramShell;

private:
    // The owner window, the working directory and the show command do not
    // change what happens on this platform and are not looked at.
    std::uintptr_t openAddress(const core::ShellRequest& request) override;
};

}  // namespace zelvar::platform
