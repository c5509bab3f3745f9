/*
 * Checks a one-second countdown that starts at 11, loses one with each tick and reports true only
 * on the tick that reaches zero. After that it keeps counting below zero until restart() sets it
 * back, and it stops at the smallest 32-bit value.
 */
#include "core/countdown.h"

#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace zelvar::core {
namespace {

TEST(Countdown, ShowsTenAndEndsTheWaitAtTheTenthTickOnly) {
    Countdown countdown;
    countdown.restart();
    std::vector<std::int32_t> shown{Countdown::shownAtStart()};
    int ticksUntilZero = 0;
    while (!countdown.tick()) {
        ++ticksUntilZero;
        shown.push_back(countdown.value());
        // Ends the loop if tick() never reports zero.
        ASSERT_LT(ticksUntilZero, 20);
    }
    // Ten ticks show 10 down to 1, and the eleventh takes the value to 0 and ends the loop without
    // being counted inside it.
    EXPECT_EQ(ticksUntilZero + 1, 11);
    EXPECT_EQ(shown, (std::vector<std::int32_t>{10, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    // Hidden, it counts on below zero without ending anything again.
    EXPECT_FALSE(countdown.tick());
    EXPECT_EQ(countdown.value(), -1);
}

TEST(Countdown, ARestartBeginsAtElevenWhereverTheCountWas) {
    Countdown countdown;
    for (int second = 0; second < 40; ++second) {
        countdown.tick();
    }
    countdown.restart();
    EXPECT_EQ(countdown.value(), 11);
    EXPECT_FALSE(countdown.tick());
    EXPECT_EQ(countdown.value(), 10);
}

TEST(Countdown, StopsAtTheSmallestValueInsteadOfOverflowing) {
    Countdown countdown;
    // From 11 down to the smallest value, as some 68 years of hidden ticks
    // would take it, and beyond.
    const std::int64_t ticks = std::int64_t{Countdown::kStart} -
                               std::int64_t{std::numeric_limits<std::int32_t>::min()} + 3;
    bool reachedZero = false;
    for (std::int64_t second = 0; second < ticks; ++second) {
        // tick() stands on the left of || so that it still runs once reachedZero is true; the
        // other way round the count would stop at zero.
        reachedZero = countdown.tick() || reachedZero;
    }
    EXPECT_TRUE(reachedZero);
    EXPECT_EQ(countdown.value(), std::numeric_limits<std::int32_t>::min());
    EXPECT_FALSE(countdown.tick());
}

}  // namespace
}  // namespace zelvar::core
