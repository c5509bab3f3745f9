#pragma once

#include <cstdint>

namespace zelvar::core {

inline constexpr std::uint32_t MB_OK = 0;

// The system's default sound.
class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void MessageBeep(std::uint32_t type) = 0;
};

}  // namespace zelvar::core
