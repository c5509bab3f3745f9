#include "win32/platform/windows_directory.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32::platform {

std::uint32_t WindowsDirectory::GetWindowsDirectoryA(char* buffer, std::uint32_t size) {
    return ::GetWindowsDirectoryA(buffer, size);
}

}  // namespace zelvar::win32::platform
