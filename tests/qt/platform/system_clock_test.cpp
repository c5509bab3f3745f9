#include "qt/platform/system_clock.h"

#include <array>
#include <cstdlib>
#include <ctime>
#include <fstream>

#include <gtest/gtest.h>

namespace zelvar::platform {
namespace {

struct BootTimeCase {
    timespec bootTime;
    std::uint32_t tickCount;
};

TEST(TickCountFromBootTime, CountsWholeMillisecondsAndWrapsAt32Bits) {
    constexpr std::array cases{
        BootTimeCase{{0, 0}, 0U},
        BootTimeCase{{0, 999'999}, 0U},
        BootTimeCase{{1, 999'999'999}, 1999U},
        // The last millisecond before the wrap, after about 49.7 days.
        BootTimeCase{{4'294'967, 295'999'999}, 4'294'967'295U},
        BootTimeCase{{4'294'967, 296'000'000}, 0U},
        BootTimeCase{{4'294'967, 297'500'000}, 1U},
        // 10^10 ms: two wraps and the rest.
        BootTimeCase{{10'000'000, 0}, 1'410'065'408U},
    };
    for (const BootTimeCase& c : cases) {
        EXPECT_EQ(tickCountFromBootTime(c.bootTime), c.tickCount)
            << c.bootTime.tv_sec << " s " << c.bootTime.tv_nsec << " ns";
    }
}

// The kernel's uptime file is CLOCK_BOOTTIME in hundredths of a second.
std::uint32_t uptimeFileMilliseconds() {
    std::ifstream file("/proc/uptime");
    double seconds = 0;
    file >> seconds;
    EXPECT_TRUE(file) << "cannot read /proc/uptime";
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(seconds * 1000.0));
}

TEST(SystemClock, TickCountAgreesWithTheKernelsUptime) {
    SystemClock clock;
    const std::uint32_t before = uptimeFileMilliseconds();
    const std::uint32_t tick = clock.GetTickCount();
    const std::uint32_t after = uptimeFileMilliseconds();
    // Differences in 32 bits stay right across a wrap; the uptime file is
    // coarser than the clock, hence the margin on both sides.
    constexpr std::uint32_t kMarginMs = 20;
    EXPECT_LE(static_cast<std::uint32_t>(tick - before + kMarginMs),
              static_cast<std::uint32_t>(after - before + 2 * kMarginMs))
        << "tick " << tick << ", uptime between " << before << " and " << after;
}

constexpr int secondsOfDay(int hour, int minute, int second) {
    return (hour * 60 + minute) * 60 + second;
}

int utcSecondsOfDay() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    return secondsOfDay(utc.tm_hour, utc.tm_min, utc.tm_sec);
}

// A zone with a quarter-hour offset tells the local time apart from UTC and
// from any whole-hour mix-up; a POSIX zone text needs no zone database.
TEST(SystemClock, LocalTimeIsTheSystemClockInTheLocalZone) {
    const char* previous = std::getenv("TZ");
    const std::string saved = previous != nullptr ? previous : "";
    ASSERT_EQ(setenv("TZ", "ZLV-5:45", 1), 0);
    tzset();

    SystemClock clock;
    const int before = utcSecondsOfDay();
    const core::LocalTimeOfDay local = clock.GetLocalTime();

    if (previous != nullptr) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();

    EXPECT_LT(local.hour, 24);
    EXPECT_LT(local.minute, 60);
    EXPECT_LT(local.second, 60);
    EXPECT_LT(local.millisecond, 1000);
    constexpr int kDay = 24 * 60 * 60;
    constexpr int kOffset = secondsOfDay(5, 45, 0);
    const int shown = secondsOfDay(local.hour, local.minute, local.second);
    const int late = ((shown - before - kOffset) % kDay + kDay) % kDay;
    EXPECT_LE(late, 2) << local.hour << ":" << local.minute << ":" << local.second;
}

}  // namespace
}  // namespace zelvar::platform
