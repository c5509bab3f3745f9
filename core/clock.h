#pragma once

#include <cstdint>

namespace zelvar::core {

struct LocalTimeOfDay {
    std::uint16_t hour = 0;         // 0-23
    std::uint16_t minute = 0;       // 0-59
    std::uint16_t second = 0;       // 0-59
    std::uint16_t millisecond = 0;  // 0-999
};

// The two readings the schedule takes: the time since the system started and
// the local time of day. Read afresh each time they are needed.
class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since the system started, wrapping after 2^32 ms.
    virtual std::uint32_t GetTickCount() = 0;
    virtual LocalTimeOfDay GetLocalTime() = 0;
};

}  // namespace zelvar::core
