// Off the screen the control's timer sleeps; the ticks it sleeps through are
// made up at once when the control is painted again.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <array>

#include "controls/scrolling_text.h"
#include "tests/controls/scrolling_text_support.h"

namespace zelvar::controls::testing {
namespace {

using ScrollingTextSleepTest = ScrollingTextTest;

// The jump may be zero or negative; ticks is the number of ticks slept through.
struct CatchUpCase {
    int pixelJump;
    TTextDirection direction;
    qint64 ticks;
};

// A twin control steps tick by tick; the one under test catches up at once.
TEST_F(ScrollingTextSleepTest, CatchingUpLandsWhereTheTicksWouldHaveLeftTheText) {
    constexpr auto ltr = TTextDirection::tdLeftToRight;
    constexpr auto rtl = TTextDirection::tdRightToLeft;
    // With a jump of 4 a cycle is 31 ticks. Five ticks in, the position is -103 and wraps after 26
    // more; of 250 ticks, 224 are then left, which is 7 cycles and 7 ticks, ending at -123 + 28 =
    // -95. For jumps of 0 and -3 no fixed place is expected, just the one that single ticks lead
    // to.
    constexpr std::array cases{
        CatchUpCase{4, ltr, 0},   CatchUpCase{4, ltr, 1},   CatchUpCase{4, ltr, 37},
        CatchUpCase{4, ltr, 38},  CatchUpCase{4, ltr, 39},  CatchUpCase{4, ltr, 250},
        CatchUpCase{4, rtl, 250}, CatchUpCase{1, ltr, 999}, CatchUpCase{7, rtl, 101},
        CatchUpCase{0, ltr, 500}, CatchUpCase{-3, ltr, 40}, CatchUpCase{-3, rtl, 40},
    };
    for (const CatchUpCase& c : cases) {
        const ScrollingTextValues values = Marquee(74, c.pixelJump, c.direction);
        TScrollingText* stepped = Load(values);
        TScrollingText* caughtUp = Load(values);
        // From the start itself, whole cycles could simply be dropped; from here the broken first
        // cycle has to be accounted for as well.
        for (int tick = 0; tick < 5; ++tick) {  // start somewhere inside a cycle
            stepped->ScrollTick();
            caughtUp->ScrollTick();
        }
        for (qint64 tick = 0; tick < c.ticks; ++tick) {
            stepped->ScrollTick();
        }
        caughtUp->CatchUp(c.ticks);
        EXPECT_EQ(caughtUp->ScrollPos(), stepped->ScrollPos())
            << "jump " << c.pixelJump << ", ticks " << c.ticks;
        delete stepped;
        delete caughtUp;
    }
}

TEST_F(ScrollingTextSleepTest, AWeekInTheTrayCostsNoMoreThanOneCycle) {
    TScrollingText* control = Load(Marquee(74, 4));
    // (197 - 74 + 3) / 4 = 31 ticks, the way to the wrap line rounded up.
    const int cycle = (control->TextImageWidth() - 74 + 3) / 4;
    constexpr qint64 kWeekOfTicks = 7LL * 24 * 3600 * 1000 / 80;
    control->CatchUp(kWeekOfTicks);
    const int afterWeek = control->ScrollPos();

    // The same place, reached by the ticks beyond the whole cycles.
    TScrollingText* twin = Load(Marquee(74, 4));
    // The first wrap comes after (123 + 3) / 4 = 31 ticks. The week has 7,560,000 ticks, and the
    // remainder after that wrap is 30, so the twin makes 61 ticks and stops at -123 + 120 = -3.
    const qint64 toFirstWrap = (0 - twin->ScrollPos() + 3) / 4;
    for (qint64 tick = 0; tick < toFirstWrap + (kWeekOfTicks - toFirstWrap) % cycle; ++tick) {
        twin->ScrollTick();
    }
    EXPECT_EQ(afterWeek, twin->ScrollPos());
}

// Ticks don't move a disabled control, so there is nothing to make up for them either.
TEST_F(ScrollingTextSleepTest, ADisabledControlDoesNotCatchUp) {
    TScrollingText* control = Load(Marquee(74, 4));
    control->ScrollTick();
    const int frozen = control->ScrollPos();
    control->setEnabled(false);
    control->CatchUp(30);
    EXPECT_EQ(control->ScrollPos(), frozen);
}

TEST_F(ScrollingTextSleepTest, TheTimerSleepsOffTheScreenAndWakesWhenPainted) {
    TScrollingText* control = Load(Marquee(74, 4));
    control->ScrollTick();
    ASSERT_TRUE(control->ScrollTimer().isActive());

    window_->hide();
    // The tick that finds the control off the screen is what puts the timer to sleep, so one is
    // needed after hide().
    control->ScrollTick();
    EXPECT_FALSE(control->ScrollTimer().isActive());

    window_->show();
    // Delivers the paint event of the window shown again; the timer wakes with that paint.
    QCoreApplication::processEvents();
    EXPECT_TRUE(control->ScrollTimer().isActive());
    EXPECT_EQ(control->ScrollTimer().interval(), 80);
}

TEST_F(ScrollingTextSleepTest, ASpeedSetWhileAsleepTakesEffectOnWaking) {
    TScrollingText* control = Load(Marquee(74, 4));
    window_->hide();
    control->ScrollTick();
    // The new speed is stored, but must not start the sleeping timer; the next paint starts it
    // with 120.
    control->setSpeed(120);
    EXPECT_FALSE(control->ScrollTimer().isActive());
    window_->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(control->ScrollTimer().isActive());
    EXPECT_EQ(control->ScrollTimer().interval(), 120);
}

}  // namespace
}  // namespace zelvar::controls::testing
