#pragma once

#include <cstdint>

namespace zelvar::core {

// The system directory that the shutdown command is built from.
class SystemDirectory {
public:
    virtual ~SystemDirectory() = default;
    // Writes the directory, NUL-terminated, into buffer (at most size
    // characters before the NUL) and answers its length, or 0 on failure.
    virtual std::uint32_t GetWindowsDirectoryA(char* buffer, std::uint32_t size) = 0;
};

}  // namespace zelvar::core
