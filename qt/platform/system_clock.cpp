#include "qt/platform/system_clock.h"

#include <QTime>

namespace zelvar::platform {

std::uint32_t tickCountFromBootTime(const timespec& bootTime) {
    const auto milliseconds = static_cast<std::uint64_t>(bootTime.tv_sec) * 1000U +
                              static_cast<std::uint64_t>(bootTime.tv_nsec) / 1'000'000U;
    return static_cast<std::uint32_t>(milliseconds);
}

std::uint32_t SystemClock::GetTickCount() {
    timespec now{};
    // CLOCK_BOOTTIME cannot fail on Linux (it exists since 2.6.39); the zero
    // reading left on a failure would only show an uptime of 0.
    (void)clock_gettime(CLOCK_BOOTTIME, &now);
    return tickCountFromBootTime(now);
}

core::LocalTimeOfDay SystemClock::GetLocalTime() {
    // One reading of the clock, split afterwards, so that the parts belong to
    // the same moment.
    const QTime now = QTime::currentTime();
    return {static_cast<std::uint16_t>(now.hour()), static_cast<std::uint16_t>(now.minute()),
            static_cast<std::uint16_t>(now.second()), static_cast<std::uint16_t>(now.msec())};
}

}  // namespace zelvar::platform
