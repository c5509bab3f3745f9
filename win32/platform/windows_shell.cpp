#include "win32/platform/windows_shell.h"

#include <string>
#include <string_view>

#include "core/exit_command.h"
#include "core/texts.h"
#include "win32/platform/utf16.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32::platform {

namespace {

// Characters that may not stand in an address unencoded. A quote or a blank
// would end the address early in the command line that the shell builds for
// the browser, and what followed would become the browser's own arguments.
bool hasForbiddenCharacter(std::wstring_view address) {
    constexpr std::wstring_view kForbidden = L"\"<>\\^`{|}";
    for (const wchar_t character : address) {
        if (character <= L' ' || character == 0x7F ||
            kForbidden.find(character) != kForbidden.npos) {
            return true;
        }
    }
    return false;
}

// Only addresses that a browser or a mail program opens; "file:" and the
// like would start whatever program Windows associates with a file. The
// system's own URL parser (shlwapi) tells the scheme and the host.
bool isWebOrMailAddress(const std::wstring& address) {
    if (hasForbiddenCharacter(address)) {
        return false;
    }
    PARSEDURLW parsed{};
    parsed.cbSize = sizeof(parsed);
    if (FAILED(ParseURLW(address.c_str(), &parsed))) {
        return false;
    }
    if (parsed.nScheme == URL_SCHEME_HTTP || parsed.nScheme == URL_SCHEME_HTTPS) {
        wchar_t host[256] = {};
        DWORD length = static_cast<DWORD>(std::size(host));
        return SUCCEEDED(UrlGetPartW(address.c_str(), host, &length, URL_PART_HOSTNAME, 0)) &&
               length > 0;
    }
    if (parsed.nScheme == URL_SCHEME_MAILTO) {
        return parsed.cchSuffix > 0;
    }
    return false;
}

}  // namespace

WindowsShell::WindowsShell(PowerOff& powerOff, core::SystemDirectory& directory)
    : powerOff_(powerOff), directory_(directory) {}

std::uintptr_t WindowsShell::ShellExecute(const core::ShellRequest& request) {
    if (core::IsExitCommand(request, directory_)) {
        return powerOff_.requestPowerOff() ? kShellDone : kShellNoAssociation;
    }
    const std::wstring address = ToUtf16(request.file);
    if (request.operation != core::texts::kShellOpen || !request.parameters.empty() ||
        !isWebOrMailAddress(address)) {
        return kShellFileNotFound;
    }
    const std::wstring directory = ToUtf16(request.directory);
    const auto result = reinterpret_cast<std::uintptr_t>(
        ShellExecuteW(reinterpret_cast<HWND>(request.owner), L"open", address.c_str(), nullptr,
                      directory.empty() ? nullptr : directory.c_str(), request.showCommand));
    return result > 32 ? kShellDone : result;
}

}  // namespace zelvar::win32::platform
