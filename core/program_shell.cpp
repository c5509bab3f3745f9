/*
 * Sorts each request into a power-off, a refusal or the edition's openAddress. The exit command is
 * tested first because it carries parameters, which the address test refuses.
 */
#include "core/program_shell.h"

#include "core/exit_command.h"
#include "core/openable_address.h"
#include "core/texts.h"

namespace zelvar::core {

ProgramShell::ProgramShell(PowerOff& powerOff, SystemDirectory& directory)
    : powerOff_(powerOff), directory_(directory) {}

std::uintptr_t ProgramShell::ShellExecute(const ShellRequest& request) {
    if (IsExitCommand(request, directory_)) {
        return powerOff_.requestPowerOff() ? kShellDone : kShellNoAssociation;
    }
    if (request.operation != texts::kShellOpen || !request.parameters.empty() ||
        !IsOpenableAddress(request.file)) {
        return kShellFileNotFound;
    }
    return openAddress(request);
}

}  // namespace zelvar::core
