#include "win32/platform/exit_windows_power_off.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32::platform {

namespace {

bool enableShutdownPrivilege() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)) {
        return false;
    }
    TOKEN_PRIVILEGES privileges{};
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    bool enabled =
        LookupPrivilegeValueW(nullptr, SE_SHUTDOWN_NAME, &privileges.Privileges[0].Luid) != FALSE;
    if (enabled) {
        // It answers TRUE also when the token lacks the privilege; only the
        // last error tells (ERROR_NOT_ALL_ASSIGNED).
        enabled = AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr) != FALSE &&
                  GetLastError() == ERROR_SUCCESS;
    }
    CloseHandle(token);
    return enabled;
}

}  // namespace

bool ExitWindowsPowerOff::requestPowerOff() {
    if (!enableShutdownPrivilege()) {
        return false;
    }
    constexpr DWORD kPlannedReason =
        SHTDN_REASON_MAJOR_OTHER | SHTDN_REASON_MINOR_OTHER | SHTDN_REASON_FLAG_PLANNED;
    return ExitWindowsEx(EWX_POWEROFF, kPlannedReason) != FALSE;
}

}  // namespace zelvar::win32::platform
