// The frames the model composes as it scrolls: positions, wraps and what a
// change of text or direction shows, with the fake toolkit's glyphs.
#include "frontend/scrolling_text.h"

#include <gtest/gtest.h>
#include <string>

#include "tests/fakes/fake_scrolling_text_hooks.h"
#include "tests/frontend/cycle_case.h"
#include "tests/frontend/marquee.h"
#include "tests/support/case_names.h"

namespace zelvar::frontend::testing {
namespace {

class CycleTest : public ::testing::TestWithParam<CycleCase> {};

// One cycle: every frame is the glyphs over the fade mask at the position,
// the position never stands on the wrap line, the cycle lasts
// ceil((T + Width) / P) ticks and only the frame at the start is empty.
TEST_P(CycleTest, ShowsEveryFrameOfOneCycle) {
    const auto [direction, jump] = GetParam();
    Marquee marquee(jump, direction);
    const int start = marquee.model.ScrollPos();
    const int wrapLine = 74 - marquee.model.TextImageWidth();
    EXPECT_EQ(start, direction == TD::tdLeftToRight ? wrapLine : 0);

    int ticks = 0;
    int emptyFrames = 0;
    do {
        marquee.Tick();
        ++ticks;
        const int position = marquee.model.ScrollPos();
        if (direction == TD::tdLeftToRight) {
            ASSERT_TRUE(position >= wrapLine && position < 0) << position;
        } else {
            ASSERT_TRUE(position > wrapLine && position <= 0) << position;
        }
        ASSERT_TRUE(SameFrame(marquee.hooks.shown, marquee.Expected())) << "tick " << ticks;
        emptyFrames += AllBackground(marquee.hooks.shown) ? 1 : 0;
    } while (marquee.model.ScrollPos() != start && ticks < 1000);

    EXPECT_EQ(ticks, (marquee.T() + 74 + jump - 1) / jump);
    if (jump >= 3) {  // smaller steps show only the faded outermost columns at first
        EXPECT_EQ(emptyFrames, 1);
    }
}

// T + Width is 128 for the main window's text in the fake's font: 1, 4 and
// 128 land on the wrap line exactly, 7 steps over it.
INSTANTIATE_TEST_SUITE_P(
    BothDirections, CycleTest,
    ::testing::Values(CycleCase{TD::tdLeftToRight, 1}, CycleCase{TD::tdLeftToRight, 4},
                      CycleCase{TD::tdLeftToRight, 7}, CycleCase{TD::tdLeftToRight, 128},
                      CycleCase{TD::tdRightToLeft, 1}, CycleCase{TD::tdRightToLeft, 4},
                      CycleCase{TD::tdRightToLeft, 7}, CycleCase{TD::tdRightToLeft, 128}),
    test_cases::NamedBy(Describe));

TEST(ScrollingTextFrames, TheMainWindowsTextNeedsItsWidthAndTheControlsFor128Pixels) {
    // Guards the cycle table above: it assumes this measure.
    EXPECT_EQ(fakes::FakeScrollingTextHooks::TextWidth(kNeaktivne) + 74, 128);
}

TEST(ScrollingTextFrames, JumpsThatNeverShowTheText) {
    const int T = fakes::FakeScrollingTextHooks::TextWidth(kNeaktivne);
    for (const TD direction : {TD::tdLeftToRight, TD::tdRightToLeft}) {
        for (const int jump : {0, T + 74, T + 75, 1000}) {
            Marquee marquee(jump, direction);
            const int start = marquee.model.ScrollPos();
            for (int tick = 0; tick < 5; ++tick) {
                marquee.Tick();
                EXPECT_EQ(marquee.model.ScrollPos(), start) << jump;
                EXPECT_TRUE(AllBackground(marquee.hooks.shown)) << jump;
            }
        }
    }
}

TEST(ScrollingTextFrames, EmptyTextShowsTheBackgroundWhileThePositionCycles) {
    Marquee marquee(4, TD::tdLeftToRight, "");
    EXPECT_EQ(marquee.model.TextImageWidth(), 148);
    const int start = marquee.model.ScrollPos();
    EXPECT_EQ(start, -74);
    int ticks = 0;
    do {
        marquee.Tick();
        ++ticks;
        ASSERT_TRUE(AllBackground(marquee.hooks.shown));
    } while (marquee.model.ScrollPos() != start && ticks < 1000);
    EXPECT_EQ(ticks, (74 + 3) / 4);
}

TEST(ScrollingTextFrames, ANewTextShowsAtOnceWhereTheOldOneWas) {
    Marquee marquee;
    marquee.Tick(15);
    const int position = marquee.model.ScrollPos();
    marquee.model.setText(kAktivne);
    EXPECT_EQ(marquee.model.ScrollPos(), position);
    EXPECT_TRUE(SameFrame(marquee.model.Compose(), marquee.Expected()));
    EXPECT_FALSE(AllBackground(marquee.model.Compose()));
    marquee.Tick();
    EXPECT_EQ(marquee.model.ScrollPos(), position + 4);
    EXPECT_TRUE(SameFrame(marquee.hooks.shown, marquee.Expected()));
}

TEST(ScrollingTextFrames, AShorterTextKeepsThePictureCoveringTheControl) {
    Marquee marquee;
    marquee.model.setText(kAktivne);
    const int shorterStart = 74 - marquee.model.TextImageWidth();
    EXPECT_EQ(marquee.model.ScrollPos(), shorterStart);
    EXPECT_TRUE(AllBackground(marquee.model.Compose()));
}

TEST(ScrollingTextFrames, ADirectionChangeRestartsFromTheOtherSide) {
    Marquee marquee;
    marquee.Tick(15);
    const int position = marquee.model.ScrollPos();
    marquee.model.setTextDirection(TD::tdLeftToRight);
    EXPECT_EQ(marquee.model.ScrollPos(), position);

    marquee.model.setTextDirection(TD::tdRightToLeft);
    EXPECT_EQ(marquee.model.ScrollPos(), 0);
    EXPECT_TRUE(AllBackground(marquee.model.Compose()));

    marquee.Tick();
    EXPECT_EQ(marquee.model.ScrollPos(), -4);
    EXPECT_TRUE(SameFrame(marquee.hooks.shown, marquee.Expected()));
    EXPECT_FALSE(AllBackground(marquee.hooks.shown));
    // Only the four columns at the right edge can show the entering text.
    for (int y = 0; y < 18; ++y) {
        for (int x = 0; x < 70; ++x) {
            ASSERT_EQ(marquee.hooks.shown.at(x, y), Background()) << x << ", " << y;
        }
    }
}

}  // namespace
}  // namespace zelvar::frontend::testing
