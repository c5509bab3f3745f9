#include "qt/platform/linux_system_directory.h"

#include <algorithm>

namespace zelvar::platform {

std::uint32_t LinuxSystemDirectory::GetWindowsDirectoryA(char* buffer, std::uint32_t size) {
    const auto length = static_cast<std::uint32_t>(kSystemDirectory.size());
    if (buffer == nullptr) {
        return 0;
    }
    // size counts the characters before the NUL, so the NUL itself goes to
    // buffer[size] at the latest.
    if (length > size) {
        return length + 1;
    }
    std::copy(kSystemDirectory.begin(), kSystemDirectory.end(), buffer);
    buffer[length] = '\0';
    return length;
}

}  // namespace zelvar::platform
