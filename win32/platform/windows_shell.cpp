#include "win32/platform/windows_shell.h"

#include <string>

#include "core/exit_command.h"
#include "core/openable_address.h"
#include "core/texts.h"
#include "win32/platform/utf16.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32::platform {

WindowsShell::WindowsShell(PowerOff& powerOff, core::SystemDirectory& directory)
    : powerOff_(powerOff), directory_(directory) {}

std::uintptr_t WindowsShell::ShellExecute(const core::ShellRequest& request) {
    if (core::IsExitCommand(request, directory_)) {
        return powerOff_.requestPowerOff() ? kShellDone : kShellNoAssociation;
    }
    if (request.operation != core::texts::kShellOpen || !request.parameters.empty() ||
        !core::IsOpenableAddress(request.file)) {
        return kShellFileNotFound;
    }
    const std::wstring address = ToUtf16(request.file);
    const std::wstring directory = ToUtf16(request.directory);
    const auto result = reinterpret_cast<std::uintptr_t>(
        ShellExecuteW(reinterpret_cast<HWND>(request.owner), L"open", address.c_str(), nullptr,
                      directory.empty() ? nullptr : directory.c_str(), request.showCommand));
    return result > 32 ? kShellDone : result;
}

}  // namespace zelvar::win32::platform
