#pragma once

#include "core/clock.h"

namespace zelvar::win32::platform {

// The system's own readings: GetTickCount, the milliseconds since Windows
// started, which wrap after about 49.7 days as the schedule expects, and
// GetLocalTime.
class TickCountClock : public core::Clock {
public:
    std::uint32_t GetTickCount() override;
    core::LocalTimeOfDay GetLocalTime() override;
};

}  // namespace zelvar::win32::platform
