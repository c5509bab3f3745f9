/*
 * Checks that FormatCas turns a number of seconds into hours, minutes and seconds, with hours
 * running past 24 instead of becoming days.
 */
#include "core/format_cas.h"

#include <array>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace zelvar::core {
namespace {

struct FormatCase {
    std::uint32_t seconds;
    const char* text;
};

// For 3723, 1 * 3600 + 2 * 60 + 3 gives "1h 2m 3s".
constexpr std::array kFormatCases{
    FormatCase{0, "0h 0m 0s"},
    FormatCase{59, "0h 0m 59s"},
    FormatCase{60, "0h 1m 0s"},
    FormatCase{3723, "1h 2m 3s"},
    FormatCase{90000, "25h 0m 0s"},
    FormatCase{360000, "100h 0m 0s"},
    // The uptime in seconds just before the 32-bit millisecond count wraps.
    FormatCase{4294967, "1193h 2m 47s"},
    FormatCase{std::numeric_limits<std::uint32_t>::max(), "1193046h 28m 15s"},
};

TEST(FormatCas, WritesHoursMinutesSecondsWithoutPadding) {
    for (const auto& c : kFormatCases) {
        // The seconds are printed because one test covers the whole table.
        EXPECT_EQ(FormatCas(c.seconds), c.text) << c.seconds;
    }
}

}  // namespace
}  // namespace zelvar::core
