#pragma once

#include <cstdint>

#include "core/shell.h"
#include "core/system_directory.h"
#include "qt/platform/power_off.h"

namespace zelvar::platform {

// Results of DesktopShell, taken from the codes a shell answers so that the
// callers' comparison with core::kFirstShellSuccess reads them right.
// The request was carried out: the address went to the desktop, or the
// power-off request reached the system bus.
inline constexpr std::uintptr_t kShellDone = 42;
// Neither a web or mail address nor the exit command: nothing was started.
inline constexpr std::uintptr_t kShellFileNotFound = 2;
// The desktop opened nothing for the address, or the power-off request could
// not be sent.
inline constexpr std::uintptr_t kShellNoAssociation = 31;

// The shell "open" as the program needs it, and no more: web and mail
// addresses go to the desktop's own programs, and the system's exit command
// (the system directory's RUNDLL32.EXE with user.exe,exitwindows, as the
// schedule builds it) becomes a power-off request. This program never starts
// other programs or opens files: every other request is refused.
class DesktopShell : public core::Shell {
public:
    // directory is asked at each request for the directory the exit command
    // is built from.
    DesktopShell(PowerOff& powerOff, core::SystemDirectory& directory);

    // The owner window, the working directory and the show command do not
    // change what happens on this platform and are not looked at.
    std::uintptr_t ShellExecute(const core::ShellRequest& request) override;

private:
    PowerOff& powerOff_;
    core::SystemDirectory& directory_;
};

}  // namespace zelvar::platform
