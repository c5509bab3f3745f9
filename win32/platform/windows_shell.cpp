#include "win32/platform/windows_shell.h"

#include <string>

#include "win32/platform/utf16.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32::platform {

std::uintptr_t WindowsShell::openAddress(const core::ShellRequest& request) {
    const std::wstring address = ToUtf16(request.file);
    const std::wstring directory = ToUtf16(request.directory);
    const auto result = reinterpret_cast<std::uintptr_t>(
        ShellExecuteW(reinterpret_cast<HWND>(request.owner), L"open", address.c_str(), nullptr,
                      directory.empty() ? nullptr : directory.c_str(), request.showCommand));
    return result > 32 ? core::kShellDone : result;
}

}  // namespace zelvar::win32::platform
