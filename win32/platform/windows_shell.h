#pragma once

#include <cstdint>

#include "core/shell.h"
#include "core/system_directory.h"
#include "win32/platform/power_off.h"

namespace zelvar::win32::platform {

// Results of WindowsShell. A request that was carried out answers kShellDone
// whatever number ShellExecuteW gave for it: any number above 32 is its
// success (Wine answers 33), and the program counts results below 35 as
// failures.
inline constexpr std::uintptr_t kShellDone = 42;
// Neither a web or mail address nor the exit command: nothing was started.
inline constexpr std::uintptr_t kShellFileNotFound = 2;
// The power-off request was refused.
inline constexpr std::uintptr_t kShellNoAssociation = 31;

// The shell "open" as the program needs it, and no more: web and mail
// addresses go to ShellExecuteW, which hands them to the user's browser or
// mail program, and the system's exit command (the Windows directory's
// RUNDLL32.EXE with user.exe,exitwindows, as the schedule builds it) becomes
// a power-off request. That command shuts down only Windows 95, 98 and Me;
// on every later Windows it does nothing and reports nothing. Every other
// request is refused: this program never starts other programs or opens
// files.
//
// ShellExecuteW wants COM initialised on the calling thread
// (COINIT_APARTMENTTHREADED), as the program's start does.
class WindowsShell : public core::Shell {
public:
    // directory is asked at each request for the directory the exit command
    // is built from.
    WindowsShell(PowerOff& powerOff, core::SystemDirectory& directory);

    // For an address, ShellExecuteW's own failure code (at most 32), or
    // kShellDone. The owner window, the working directory and the show
    // command go to ShellExecuteW as they are.
    std::uintptr_t ShellExecute(const core::ShellRequest& request) override;

private:
    PowerOff& powerOff_;
    core::SystemDirectory& directory_;
};

}  // namespace zelvar::win32::platform
