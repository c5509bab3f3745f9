#pragma once

#include "core/clock.h"

namespace zelvar::fakes {

// A clock that tests set by hand: no test waits on real time.
class FakeClock : public core::Clock {
public:
    std::uint32_t GetTickCount() override { return tickCount; }
    core::LocalTimeOfDay GetLocalTime() override { return localTime; }

    void setTime(std::uint16_t hour, std::uint16_t minute, std::uint16_t second,
                 std::uint16_t millisecond = 0) {
        localTime = {hour, minute, second, millisecond};
    }

    std::uint32_t tickCount = 0;
    core::LocalTimeOfDay localTime;
};

}  // namespace zelvar::fakes
