#pragma once

#include <ctime>

#include "core/clock.h"

namespace zelvar::platform {

// Milliseconds of a boot-time reading, cut to the 32 bits the tick count has:
// it wraps to 0 after 2^32 ms (about 49.7 days), as the schedule expects.
std::uint32_t tickCountFromBootTime(const timespec& bootTime);

// The system's clocks. The tick count runs on CLOCK_BOOTTIME because it keeps
// counting while the machine is suspended, as an uptime has to; the time of
// day is the system clock in the local time zone.
class SystemClock : public core::Clock {
public:
    std::uint32_t GetTickCount() override;
    core::LocalTimeOfDay GetLocalTime() override;
};

}  // namespace zelvar::platform
