#pragma once

#include "core/system_directory.h"

namespace zelvar::win32::platform {

// GetWindowsDirectoryA itself: size counts the buffer's characters with the
// NUL; when the directory does not fit, the size it needs is answered and
// the buffer is left alone.
class WindowsDirectory : public core::SystemDirectory {
public:
    std::uint32_t GetWindowsDirectoryA(char* buffer, std::uint32_t size) override;
};

}  // namespace zelvar::win32::platform
