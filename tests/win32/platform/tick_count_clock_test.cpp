#include "win32/platform/tick_count_clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

#include "win32/platform/windows_api.h"

namespace zelvar::win32::platform {
namespace {

constexpr int secondsOfDay(int hour, int minute, int second) {
    return (hour * 60 + minute) * 60 + second;
}

TEST(TickCountClock, LocalTimeIsTheSystemTimeInTheLocalZone) {
    SYSTEMTIME utc{};
    GetSystemTime(&utc);
    SYSTEMTIME expected{};
    ASSERT_TRUE(SystemTimeToTzSpecificLocalTime(nullptr, &utc, &expected));
    TickCountClock clock;
    const core::LocalTimeOfDay local = clock.GetLocalTime();

    EXPECT_LT(local.hour, 24);
    EXPECT_LT(local.minute, 60);
    EXPECT_LT(local.second, 60);
    EXPECT_LT(local.millisecond, 1000);
    constexpr int kDay = 24 * 60 * 60;
    const int late = (secondsOfDay(local.hour, local.minute, local.second) -
                      secondsOfDay(expected.wHour, expected.wMinute, expected.wSecond) + kDay) %
                     kDay;
    EXPECT_LE(late, 2) << local.hour << ":" << local.minute << ":" << local.second;
}

// Under Wine the tick count is the host's uptime, which the Linux kernel
// shows in /proc/uptime (drive Z: is the host's root).
TEST(TickCountClock, TickCountIsTheTimeSinceTheSystemStarted) {
    std::ifstream uptime("Z:\\proc\\uptime");
    double seconds = 0;
    if (!(uptime >> seconds)) {
        GTEST_SKIP() << "no /proc/uptime: not under Wine";
    }
    TickCountClock clock;
    const auto expected = static_cast<std::uint32_t>(static_cast<std::uint64_t>(seconds * 1000.0));
    const std::uint32_t tick = clock.GetTickCount();
    // Wine may count on another of the kernel's clocks, which the time
    // service slews differently: a millisecond per second at the most.
    const auto margin = static_cast<std::uint32_t>(2000.0 + seconds);
    // Differences in 32 bits stay right across a wrap.
    EXPECT_LE(static_cast<std::uint32_t>(tick - expected + margin), 2 * margin)
        << "tick " << tick << ", uptime " << expected << " ms";
}

}  // namespace
}  // namespace zelvar::win32::platform
