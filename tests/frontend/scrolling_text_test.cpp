// The status text's model: its defaults, its loading, the property writes
// and what they rebuild, and its timer.
#include "frontend/scrolling_text.h"

#include <gtest/gtest.h>
#include <array>
#include <functional>
#include <string>
#include <utility>

#include "form/errors.h"
#include "form/lookup.h"
#include "form/main_window_form.h"
#include "tests/fakes/fake_scrolling_text_hooks.h"
#include "tests/frontend/marquee.h"

namespace zelvar::frontend::testing {
namespace {

using fakes::FakeScrollingTextHooks;

TEST(ScrollingTextModel, MadeInCodeItHasItsDefaultsAndIsReadyToPaint) {
    FakeScrollingTextHooks hooks;
    ScrollingText model(hooks);
    model.Created();
    EXPECT_EQ(model.Text(), "Text");
    EXPECT_EQ(model.Speed(), 50);
    EXPECT_EQ(model.BackgroundColor(), form::clBtnFace);
    EXPECT_EQ(model.FontColor(), form::clWindowText);
    EXPECT_EQ(model.EdgeFadeWidth(), 15);
    EXPECT_EQ(model.Layout(), form::TTextLayout::tlCenter);
    EXPECT_EQ(model.TextDirection(), TD::tdLeftToRight);
    EXPECT_EQ(model.PixelJump(), 1);
    EXPECT_EQ(model.ScrollPos(), -50);
    EXPECT_EQ(model.TextImageWidth(), 4 * FakeScrollingTextHooks::kAdvance + 100);
    EXPECT_TRUE(model.TimerActive());
    EXPECT_TRUE(hooks.timerRunning);
    EXPECT_EQ(hooks.timerPeriod, 50);
    EXPECT_EQ(hooks.draws, 1);
    EXPECT_EQ(model.Pictures().frame().width(), 50);
    EXPECT_EQ(model.Pictures().frame().height(), 18);
    EXPECT_TRUE(hooks.windowTexts.empty()) << "the toolkit made its window with the text";
}

// Loaded as both editions load it from the main window's form.
TEST(ScrollingTextModel, StavTakesTheMainWindowsStoredValuesAndStartsLeftOfTheControl) {
    const form::Control& stav = form::ControlNamed(form::Form1(), "Stav");
    FakeScrollingTextHooks hooks;
    ScrollingText model(hooks);
    model.Created();
    model.Load(StoredOf(stav));

    EXPECT_FALSE(model.Loading());
    EXPECT_EQ(hooks.placed, std::vector<form::Bounds>{stav.bounds});
    EXPECT_EQ(model.Text(), kNeaktivne);
    EXPECT_EQ(model.Speed(), 80);
    EXPECT_EQ(hooks.timerPeriod, 80);
    EXPECT_EQ(model.EdgeFadeWidth(), 10);
    EXPECT_EQ(model.PixelJump(), 4);
    // What the layout does not give keeps the defaults.
    EXPECT_EQ(model.BackgroundColor(), form::clBtnFace);
    EXPECT_EQ(model.Layout(), form::TTextLayout::tlCenter);
    EXPECT_EQ(model.TextDirection(), TD::tdLeftToRight);
    const int T = FakeScrollingTextHooks::TextWidth(kNeaktivne);
    EXPECT_EQ(model.TextImageWidth(), T + 148);
    EXPECT_EQ(model.ScrollPos(), -(T + 74));
    EXPECT_EQ(hooks.windowTexts, std::vector<std::string>{kNeaktivne});
    EXPECT_TRUE(AllBackground(model.Compose()));
}

TEST(ScrollingTextModel, SpeedSetsThePeriodAndZeroOrLessStopsTheTicks) {
    FakeScrollingTextHooks hooks;
    ScrollingText model(hooks);
    model.Created();
    const std::array<std::pair<int, bool>, 5> cases{
        {{80, true}, {0, false}, {-5, false}, {20, true}, {1, true}}};
    for (const auto& [speed, ticking] : cases) {
        model.setSpeed(speed);
        EXPECT_EQ(model.Speed(), speed);
        EXPECT_EQ(model.TimerActive(), ticking) << speed;
        EXPECT_EQ(hooks.timerRunning, ticking) << speed;
        if (ticking) {
            EXPECT_EQ(hooks.timerPeriod, speed);
        }
    }
}

TEST(ScrollingTextModel, ASpeedTheToolkitHasNoTimerForFailsAsOutOfResources) {
    FakeScrollingTextHooks hooks;
    ScrollingText model(hooks);
    model.Created();
    hooks.refuseTimer = true;
    EXPECT_THROW(model.setSpeed(80), form::EOutOfResources);
    EXPECT_FALSE(model.TimerActive());
}

TEST(ScrollingTextModel, ALoadWithoutATextKeepsTheTextAndStartsAtTheNewWidth) {
    FakeScrollingTextHooks hooks;
    ScrollingText model(hooks);
    model.Created();
    StoredScrollingText stored;
    stored.Bounds = {20, 10, 74, 18};
    model.Load(stored);

    EXPECT_EQ(hooks.placed, std::vector<form::Bounds>{stored.Bounds});
    EXPECT_EQ(model.Text(), form::scrolling_text_defaults::Text);
    EXPECT_TRUE(hooks.windowTexts.empty());
    EXPECT_EQ(model.Speed(), form::scrolling_text_defaults::Speed);
    // The text starts just left of the control at its loaded width.
    const int T = FakeScrollingTextHooks::TextWidth(form::scrolling_text_defaults::Text);
    EXPECT_EQ(model.TextImageWidth(), T + 2 * 74);
    EXPECT_EQ(model.ScrollPos(), -(T + 74));
}

TEST(ScrollingTextModel, BoundsChangesWaitForTheEndOfLoading) {
    Marquee marquee;
    const int before = marquee.model.TextImageWidth();
    const int draws = marquee.hooks.draws;
    marquee.model.BeginLoading();
    marquee.hooks.width = 100;
    marquee.model.Resize();
    EXPECT_EQ(marquee.model.TextImageWidth(), before);
    EXPECT_EQ(marquee.hooks.draws, draws);
    marquee.model.Loaded();
    EXPECT_EQ(marquee.model.TextImageWidth(), before + 52);
    EXPECT_EQ(marquee.model.ScrollPos(), 100 - marquee.model.TextImageWidth());
}

TEST(ScrollingTextModel, NewBoundsOrAFontRebuildAndKeepThePosition) {
    Marquee marquee;
    marquee.Tick(10);
    const int position = marquee.model.ScrollPos();
    marquee.hooks.width = 100;
    marquee.model.Resize();
    EXPECT_EQ(marquee.model.TextImageWidth(), marquee.T() + 200);
    EXPECT_EQ(marquee.model.ScrollPos(), position);
    marquee.Tick();
    EXPECT_TRUE(SameFrame(marquee.hooks.shown, marquee.Expected()));
    EXPECT_EQ(marquee.hooks.shown.width(), 100);

    const int draws = marquee.hooks.draws;
    marquee.model.FontChanged();
    EXPECT_EQ(marquee.hooks.draws, draws + 1);
    EXPECT_EQ(marquee.model.ScrollPos(), position + 4);
}

// Each property: its current value does nothing; a new one rebuilds the
// pictures (or, for Speed and PixelJump, does not), and only the direction
// moves the position.
struct WriteCase {
    const char* property;
    std::function<void(ScrollingText&)> writeCurrent;
    std::function<void(ScrollingText&)> writeNew;
    bool rebuilds;
    bool keepsPosition;
};

TEST(ScrollingTextModel, WritingTheCurrentValueDoesNothingAndANewOneRebuildsWhatItMust) {
    const std::array<WriteCase, 8> cases{{
        {"Text", [](auto& m) { m.setText(kNeaktivne); }, [](auto& m) { m.setText(kAktivne); }, true,
         true},
        {"BackgroundColor", [](auto& m) { m.setBackgroundColor(form::clBtnFace); },
         [](auto& m) { m.setBackgroundColor(form::clWhite); }, true, true},
        {"FontColor", [](auto& m) { m.setFontColor(form::clWindowText); },
         [](auto& m) { m.setFontColor(form::clBlue); }, true, true},
        {"EdgeFadeWidth", [](auto& m) { m.setEdgeFadeWidth(10); },
         [](auto& m) { m.setEdgeFadeWidth(9); }, true, true},
        {"Layout", [](auto& m) { m.setLayout(form::TTextLayout::tlCenter); },
         [](auto& m) { m.setLayout(form::TTextLayout::tlTop); }, true, true},
        {"TextDirection", [](auto& m) { m.setTextDirection(TD::tdLeftToRight); },
         [](auto& m) { m.setTextDirection(TD::tdRightToLeft); }, true, false},
        {"Speed", [](auto& m) { m.setSpeed(80); }, [](auto& m) { m.setSpeed(60); }, false, true},
        {"PixelJump", [](auto& m) { m.setPixelJump(4); }, [](auto& m) { m.setPixelJump(2); }, false,
         true},
    }};
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.property);
        Marquee marquee;
        marquee.Tick(10);
        const int position = marquee.model.ScrollPos();
        const int draws = marquee.hooks.draws;
        const int timerStarts = marquee.hooks.timerStarts;
        const std::size_t texts = marquee.hooks.windowTexts.size();

        c.writeCurrent(marquee.model);
        EXPECT_EQ(marquee.hooks.draws, draws);
        EXPECT_EQ(marquee.hooks.measures, draws);
        EXPECT_EQ(marquee.hooks.timerStarts, timerStarts);
        EXPECT_EQ(marquee.hooks.windowTexts.size(), texts);
        EXPECT_EQ(marquee.model.ScrollPos(), position);

        c.writeNew(marquee.model);
        EXPECT_EQ(marquee.hooks.draws, draws + (c.rebuilds ? 1 : 0));
        EXPECT_EQ(marquee.model.ScrollPos() == position, c.keepsPosition);
        // No write paints; the next tick shows it.
        EXPECT_EQ(marquee.hooks.paints, 10);
    }
}

TEST(ScrollingTextModel, OnlyANewTextReachesTheToolkitsText) {
    Marquee marquee;
    marquee.model.setText(kAktivne);
    marquee.model.setText(kAktivne);
    marquee.model.setText(kNeaktivne);
    EXPECT_EQ(marquee.hooks.windowTexts,
              (std::vector<std::string>{kNeaktivne, kAktivne, kNeaktivne}));
}

TEST(ScrollingTextModel, APictureThatCannotBeMadeKeepsTheOldOnes) {
    Marquee marquee;
    marquee.Tick(10);
    const int width = marquee.model.TextImageWidth();
    const int position = marquee.model.ScrollPos();
    marquee.hooks.height = 10'000'000;
    EXPECT_THROW(marquee.model.Resize(), form::EOutOfResources);
    EXPECT_EQ(marquee.model.TextImageWidth(), width);
    EXPECT_EQ(marquee.model.ScrollPos(), position);
    EXPECT_EQ(marquee.model.Pictures().frame().height(), 18);
    marquee.hooks.height = 18;
    marquee.Tick();
    EXPECT_TRUE(SameFrame(marquee.hooks.shown, marquee.Expected()));
}

TEST(ScrollingTextModel, AFrameForAScreenOfAnotherScaleIsMadeFromNewPictures) {
    Marquee marquee;
    marquee.Tick(10);
    const int draws = marquee.hooks.draws;
    marquee.model.Compose();
    EXPECT_EQ(marquee.hooks.draws, draws) << "the same scale rebuilds nothing";
    marquee.hooks.scale = 2.0;
    const form::PixelBuffer& frame = marquee.model.Compose();
    EXPECT_EQ(marquee.hooks.draws, draws + 1);
    EXPECT_EQ(frame.width(), 148);
    EXPECT_EQ(frame.height(), 36);
    EXPECT_EQ(frame.scale(), 2.0);
}

}  // namespace
}  // namespace zelvar::frontend::testing
