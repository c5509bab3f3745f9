#pragma once

#include "core/program_shell.h"

namespace zelvar::win32::platform {

// The program's shell on Windows: an address goes to ShellExecuteW, which
// hands it to the user's browser or mail program, and the exit command to
// the power-off. That command shuts down only Windows 95, 98 and Me; on every
// later Windows it does nothing and reports nothing, so the program asks for
// the power-off itself.
//
// ShellExecuteW wants COM initialised on the calling thread
// (COINIT_APARTMENTTHREADED), as the program's start does.
class WindowsShell : public core::ProgramShell {
public:
    using ProgramShell::ProgramShell;

private:
    // ShellExecuteW's own failure code (at most 32), or kShellDone whatever
    // number it gave for a success: any number above 32 is one (Wine answers
    // 33), and the program counts results below 35 as failures. The owner
    // window, the working directory and the show command go to ShellExecuteW
    // as they are.
    std::uintptr_t openAddress(const core::ShellRequest& request) override;
};

}  // namespace zelvar::win32::platform
