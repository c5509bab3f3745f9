// When the model's timer sleeps and wakes, and how it catches up with the
// ticks it slept through.
#include "frontend/scrolling_text.h"

#include <gtest/gtest.h>
#include <array>
#include <cstdint>

#include "tests/frontend/marquee.h"

namespace zelvar::frontend::testing {
namespace {

TEST(ScrollingTextSleep, ATickOnTheScreenPaintsAtOnce) {
    Marquee marquee;
    const int start = marquee.model.ScrollPos();
    marquee.Tick();
    EXPECT_EQ(marquee.model.ScrollPos(), start + 4);
    EXPECT_EQ(marquee.hooks.paints, 1);
    EXPECT_TRUE(SameFrame(marquee.hooks.shown, marquee.Expected()));
    EXPECT_TRUE(marquee.hooks.timerRunning);
    EXPECT_FALSE(marquee.model.Asleep());
}

TEST(ScrollingTextSleep, OffTheScreenATickStepsPaintsNothingAndPutsTheTimerToSleep) {
    Marquee marquee;
    marquee.Tick(10);
    const int position = marquee.model.ScrollPos();
    marquee.hooks.onScreen = false;
    marquee.hooks.now = 5'000;
    marquee.Tick();
    EXPECT_EQ(marquee.model.ScrollPos(), position + 4);
    EXPECT_EQ(marquee.hooks.paints, 10);
    EXPECT_TRUE(marquee.model.Asleep());
    EXPECT_FALSE(marquee.model.TimerActive());
    EXPECT_FALSE(marquee.hooks.timerRunning);

    // A tick that was on its way already steps too; the sleep started at the
    // first one.
    marquee.hooks.now = 5'080;
    marquee.Tick();
    EXPECT_EQ(marquee.model.ScrollPos(), position + 8);
    EXPECT_EQ(marquee.hooks.paints, 10);
    marquee.hooks.now = 5'000 + 80 * 20;
    Marquee twin;
    twin.Tick(10 + 1 + 1 + 20);
    marquee.model.WakeUp();
    EXPECT_EQ(marquee.model.ScrollPos(), twin.model.ScrollPos());
}

TEST(ScrollingTextSleep, PaintedAgainTheTimerCatchesUpWithTheTicksItSleptThroughAndRuns) {
    Marquee marquee;
    marquee.Tick(3);
    marquee.hooks.onScreen = false;
    marquee.hooks.now = 1'000;
    marquee.Tick();
    const int asleepAt = marquee.model.ScrollPos();
    const int starts = marquee.hooks.timerStarts;

    marquee.hooks.onScreen = true;
    marquee.hooks.now = 1'000 + 30 * 80 + 79;  // 30 whole periods
    marquee.model.WakeUp();
    EXPECT_FALSE(marquee.model.Asleep());
    EXPECT_TRUE(marquee.model.TimerActive());
    EXPECT_EQ(marquee.hooks.timerStarts, starts + 1);
    EXPECT_EQ(marquee.hooks.timerPeriod, 80);
    Marquee twin;
    twin.Tick(4 + 30);
    EXPECT_NE(twin.model.ScrollPos(), asleepAt);
    EXPECT_EQ(marquee.model.ScrollPos(), twin.model.ScrollPos());

    // Awake, a paint wakes nothing and moves nothing.
    marquee.hooks.now += 10'000;
    marquee.model.WakeUp();
    EXPECT_EQ(marquee.model.ScrollPos(), twin.model.ScrollPos());
    EXPECT_EQ(marquee.hooks.timerStarts, starts + 1);
}

// Asleep for 1200 ms: ten ticks of a period of 120, none without a period.
TEST(ScrollingTextSleep, ASpeedSetWhileAsleepTakesEffectOnWaking) {
    struct Case {
        int speed;
        bool ticks;
        int moved;
    };
    for (const Case& c : {Case{120, true, 40}, Case{0, false, 0}}) {
        Marquee marquee;
        marquee.hooks.onScreen = false;
        marquee.Tick();
        const int asleepAt = marquee.model.ScrollPos();
        marquee.model.setSpeed(c.speed);
        EXPECT_FALSE(marquee.hooks.timerRunning) << c.speed;
        marquee.hooks.now = 1'200;
        marquee.model.WakeUp();
        EXPECT_FALSE(marquee.model.Asleep()) << c.speed;
        EXPECT_EQ(marquee.hooks.timerRunning, c.ticks) << c.speed;
        EXPECT_EQ(marquee.model.TimerActive(), c.ticks) << c.speed;
        if (c.ticks) {
            EXPECT_EQ(marquee.hooks.timerPeriod, c.speed);
        }
        EXPECT_EQ(marquee.model.ScrollPos(), asleepAt + c.moved) << c.speed;
    }
}

TEST(ScrollingTextSleep, ATimerThatIsNotRunningDoesNotFallAsleep) {
    Marquee marquee;
    marquee.model.setSpeed(0);
    marquee.hooks.onScreen = false;
    marquee.Tick();  // called directly, as a test or a toolkit may
    EXPECT_FALSE(marquee.model.Asleep());
    marquee.model.setSpeed(80);
    EXPECT_TRUE(marquee.hooks.timerRunning) << "a new period starts it at once";
}

struct CatchUpCase {
    int PixelJump;
    TD direction;
    std::int64_t ticks;
};

// A twin steps tick by tick; the one under test catches up at once. The
// text's T + Width is 128 pixels: from five ticks in, a jump of 4 wraps
// after 27 more ticks and then every 32.
TEST(ScrollingTextSleep, CatchingUpLandsWhereTheTicksWouldHaveLeftTheText) {
    constexpr auto ltr = TD::tdLeftToRight;
    constexpr auto rtl = TD::tdRightToLeft;
    constexpr std::array cases{
        CatchUpCase{4, ltr, 0},   CatchUpCase{4, ltr, 1},   CatchUpCase{4, ltr, 26},
        CatchUpCase{4, ltr, 27},  CatchUpCase{4, ltr, 28},  CatchUpCase{4, ltr, 59},
        CatchUpCase{4, ltr, 250}, CatchUpCase{4, rtl, 250}, CatchUpCase{1, ltr, 999},
        CatchUpCase{7, rtl, 101}, CatchUpCase{0, ltr, 500}, CatchUpCase{-3, ltr, 40},
        CatchUpCase{-3, rtl, 40},
    };
    for (const CatchUpCase& c : cases) {
        Marquee stepped(c.PixelJump, c.direction);
        Marquee caughtUp(c.PixelJump, c.direction);
        stepped.Tick(5);  // somewhere inside a cycle
        caughtUp.Tick(5);
        for (std::int64_t tick = 0; tick < c.ticks; ++tick) {
            stepped.model.ScrollTick();
        }
        caughtUp.model.CatchUp(c.ticks);
        EXPECT_EQ(caughtUp.model.ScrollPos(), stepped.model.ScrollPos())
            << "jump " << c.PixelJump << ", ticks " << c.ticks;
    }
}

TEST(ScrollingTextSleep, AWeekInTheTrayCostsNoMoreThanOneCycle) {
    Marquee marquee;
    const int cycle = (marquee.model.TextImageWidth() - 74 + 3) / 4;
    constexpr std::int64_t kWeekOfTicks = 7LL * 24 * 3600 * 1000 / 80;
    marquee.hooks.onScreen = false;
    marquee.hooks.now = 0;
    marquee.Tick();
    marquee.hooks.now = (kWeekOfTicks - 1) * 80;
    marquee.model.WakeUp();

    // The same place, reached by the ticks beyond the whole cycles.
    Marquee twin;
    const int toFirstWrap = (0 - twin.model.ScrollPos() + 3) / 4;
    twin.Tick(static_cast<int>(toFirstWrap + (kWeekOfTicks - toFirstWrap) % cycle));
    EXPECT_EQ(marquee.model.ScrollPos(), twin.model.ScrollPos());
}

TEST(ScrollingTextSleep, ADisabledControlFreezesInTicksAndInCatchingUpButStillPaints) {
    Marquee marquee;
    marquee.Tick(12);
    const int frozen = marquee.model.ScrollPos();
    marquee.hooks.enabled = false;
    marquee.Tick(5);
    EXPECT_EQ(marquee.model.ScrollPos(), frozen);
    EXPECT_EQ(marquee.hooks.paints, 17);
    marquee.model.CatchUp(30);
    EXPECT_EQ(marquee.model.ScrollPos(), frozen);
    marquee.hooks.enabled = true;
    marquee.Tick();
    EXPECT_EQ(marquee.model.ScrollPos(), frozen + 4);
}

}  // namespace
}  // namespace zelvar::frontend::testing
