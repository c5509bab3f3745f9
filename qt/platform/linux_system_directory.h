#pragma once

#include <string_view>

#include "core/system_directory.h"

namespace zelvar::platform {

// The system directory of this platform. Nothing is ever read from it or
// started in it: it only gives the exit command its file name, which
// DesktopShell recognises. It names the home of systemd, whose login manager
// carries the command out.
inline constexpr std::string_view kSystemDirectory = "/usr/lib/systemd";

class LinuxSystemDirectory : public core::SystemDirectory {
public:
    // As the system call it stands in for: on success the length without the
    // NUL; when the buffer is too small, the size it would need with the NUL,
    // leaving the buffer alone; 0 when there is no buffer.
    std::uint32_t GetWindowsDirectoryA(char* buffer, std::uint32_t size) override;
};

}  // namespace zelvar::platform
