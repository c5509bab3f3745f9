// Where the status text stands tick by tick, and the catch-up after the
// ticks it slept through.
#include "form/scroll_position.h"

#include <gtest/gtest.h>
#include <array>
#include <climits>

namespace zelvar::form {
namespace {

constexpr auto ltr = TTextDirection::tdLeftToRight;
constexpr auto rtl = TTextDirection::tdRightToLeft;

// The main window's: 74 pixels wide, a text of 49.
constexpr ScrollGeometry kStav{.width = 74, .textPictureWidth = 49 + 148};

TEST(ScrollPosition, StartsJustOutsideTheControlOnTheDirectionsSide) {
    EXPECT_EQ(StartPosition(ltr, kStav), -123);
    EXPECT_EQ(StartPosition(rtl, kStav), 0);
}

TEST(ScrollPosition, AStepWrapsOnceTheTextHasLeftAndNeverStandsOnTheWrapLine) {
    struct Case {
        TTextDirection direction;
        int from, jump, to;
        bool wrapped;
    };
    const std::array<Case, 8> cases{{
        {ltr, -123, 4, -119, false},
        {ltr, -4, 4, -123, true},  // 0 itself wraps
        {ltr, -3, 4, -123, true},
        {ltr, -5, 4, -1, false},
        {rtl, 0, 4, -4, false},
        {rtl, -119, 4, 0, true},  // the wrap line itself wraps
        {rtl, -118, 4, -122, false},
        {ltr, -123, 0, -123, false},
    }};
    for (const Case& c : cases) {
        const Step step = ScrollStep(c.from, c.jump, c.direction, kStav);
        EXPECT_EQ(step.position, c.to) << c.from << " by " << c.jump;
        EXPECT_EQ(step.wrapped, c.wrapped) << c.from << " by " << c.jump;
    }
    // No jump overflows the position.
    EXPECT_EQ(ScrollStep(INT_MIN + 1, -5, ltr, kStav).position, INT_MIN);
    EXPECT_EQ(ScrollStep(-123, INT_MAX, ltr, kStav).position, -123);
}

TEST(ScrollPosition, ACycleLastsTheTicksTheTextNeedsToCrossTheControl) {
    for (const TTextDirection direction : {ltr, rtl}) {
        for (const int jump : {1, 3, 4, 7, 41, 123, 124}) {
            int position = StartPosition(direction, kStav);
            std::int64_t ticks = 0;
            do {
                position = ScrollStep(position, jump, direction, kStav).position;
                ++ticks;
            } while (position != StartPosition(direction, kStav) && ticks < 1000);
            EXPECT_EQ(ticks, CycleLength(jump, kStav)) << jump;
            EXPECT_EQ(ticks, (123 + jump - 1) / jump) << jump;
        }
    }
}

TEST(ScrollPosition, KeepsAPositionWhereThePictureCoversTheControl) {
    EXPECT_EQ(KeepCovered(-150, kStav), -123);
    EXPECT_EQ(KeepCovered(-100, kStav), -100);
    EXPECT_EQ(KeepCovered(5, kStav), 0);
    // A picture narrower than the control covers it nowhere: 0 is its start.
    EXPECT_EQ(KeepCovered(-3, {.width = 74, .textPictureWidth = 10}), 0);
}

struct CatchUpCase {
    int pixelJump;
    TTextDirection direction;
    std::int64_t ticks;
};

// Catching up lands where stepping tick by tick would have left the text.
TEST(ScrollPosition, CatchingUpLandsWhereTheTicksWould) {
    constexpr std::array cases{
        CatchUpCase{4, ltr, 0},   CatchUpCase{4, ltr, 1},   CatchUpCase{4, ltr, 26},
        CatchUpCase{4, ltr, 27},  CatchUpCase{4, ltr, 28},  CatchUpCase{4, ltr, 250},
        CatchUpCase{4, rtl, 250}, CatchUpCase{1, ltr, 999}, CatchUpCase{7, rtl, 101},
        CatchUpCase{0, ltr, 500}, CatchUpCase{-3, ltr, 40}, CatchUpCase{-3, rtl, 40},
    };
    for (const CatchUpCase& c : cases) {
        // From somewhere inside a cycle.
        int stepped = StartPosition(c.direction, kStav);
        for (int tick = 0; tick < 5; ++tick) {
            stepped = ScrollStep(stepped, c.pixelJump, c.direction, kStav).position;
        }
        const int from = stepped;
        for (std::int64_t tick = 0; tick < c.ticks; ++tick) {
            stepped = ScrollStep(stepped, c.pixelJump, c.direction, kStav).position;
        }
        EXPECT_EQ(CatchUp(from, c.ticks, c.pixelJump, c.direction, kStav), stepped)
            << "jump " << c.pixelJump << ", ticks " << c.ticks;
    }
}

TEST(ScrollPosition, AWeekOfTicksCostsNoMoreThanOneCycle) {
    constexpr std::int64_t kWeekOfTicks = 7LL * 24 * 3600 * 1000 / 80;
    const int start = StartPosition(ltr, kStav);
    const std::int64_t cycle = CycleLength(4, kStav);
    // The same place, reached by the ticks beyond the whole cycles.
    int expected = start;
    for (std::int64_t tick = 0; tick < kWeekOfTicks % cycle; ++tick) {
        expected = ScrollStep(expected, 4, ltr, kStav).position;
    }
    EXPECT_EQ(CatchUp(start, kWeekOfTicks, 4, ltr, kStav), expected);
    // A jump that never wraps adds up, up to the end of the int range.
    EXPECT_EQ(CatchUp(0, kWeekOfTicks, -3, ltr, kStav), -3 * kWeekOfTicks);
    EXPECT_EQ(CatchUp(0, 1'000'000'000'000, -3, ltr, kStav), INT_MIN);
}

}  // namespace
}  // namespace zelvar::form
