#pragma once

#include <cstdint>

#include "core/power_off.h"
#include "core/shell.h"
#include "core/system_directory.h"

namespace zelvar::core {

// Results of ProgramShell, taken from the codes a shell answers so that the
// callers' comparison with kFirstShellSuccess reads them right.
// The request was carried out: the address was handed on, or the power-off
// request was taken.
inline constexpr std::uintptr_t kShellDone = 42;
// Neither a web or mail address nor the exit command: nothing was started.
inline constexpr std::uintptr_t kShellFileNotFound = 2;
// Nothing opened the address, or the power-off request was refused.
inline constexpr std::uintptr_t kShellNoAssociation = 31;

// The shell "open" as the program needs it, and no more: web and mail
// addresses go to the user's own programs, and the system's exit command
// (the system directory's RUNDLL32.EXE with user.exe,exitwindows, as the
// schedule builds it) becomes a power-off request. This program never
// starts other programs or opens files: every other request is refused.
// Each edition's shell only opens an address the way its platform does.
class ProgramShell : public Shell {
public:
    // directory is asked at each request for the directory the exit command
    // is built from.
    ProgramShell(PowerOff& powerOff, SystemDirectory& directory);

    std::uintptr_t ShellExecute(const ShellRequest& request) final;

protected:
    // Opens request.file, an address that may be opened ("open", no
    // parameters); answers kShellDone, or a result below kFirstShellSuccess.
    virtual std::uintptr_t openAddress(const ShellRequest& request) = 0;

private:
    PowerOff& powerOff_;
    SystemDirectory& directory_;
};

}  // namespace zelvar::core
