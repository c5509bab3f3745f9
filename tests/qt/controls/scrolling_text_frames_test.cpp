// What the control shows frame by frame, read back from the screen.
#include <gtest/gtest.h>
#include <QFontMetrics>
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "form/fade_color.h"
#include "qt/controls/scrolling_text.h"
#include "tests/form/fade_cases.h"
#include "tests/frontend/cycle_case.h"
#include "tests/qt/controls/scrolling_text_support.h"
#include "tests/support/case_names.h"

namespace zelvar::controls::testing {
namespace {

using TD = TTextDirection;
using frontend::testing::CycleCase;
using frontend::testing::Describe;

// A second text with other glyphs than kNeaktivne, so a frame still drawn from the old text after
// setText fails the comparison.
const QString kAktivne = QStringLiteral("Aktívne");

// Compares grabs of the shown window with frames built from separately drawn glyphs. Of the
// control's own results only its size and position enter the expected picture, so a wrong drawing
// cannot confirm itself.
class FramesTest : public ScrollingTextTest {
protected:
    // The frame the Stav-like control shows at its current position.
    QImage Expected(const TScrollingText& control, const Glyphs& glyphs, int top = kStavTop) const {
        // A position of -width puts the text's left edge at column 0, hence the sum. At -123 in a
        // control 74 wide the edge is at -49, and a text 49 wide ends just before column 0.
        return ExpectedFrame(glyphs, control.size(), control.ScrollPos() + control.width(), top,
                             StavColumn, kGrey);
    }

    const Glyphs neaktivne_{kNeaktivne, LiberationSans11()};
};

// The picture's width is T plus twice the control's width: with T = 49 that is 49 + 148 = 197.
TEST_F(FramesTest, StavStartsWithItsTextJustLeftOfTheControl) {
    TScrollingText* stav = CreateStav(window_.get());
    stav->show();
    const int T = neaktivne_.width();
    EXPECT_EQ(stav->TextImageWidth(), T + 148);
    EXPECT_EQ(stav->ScrollPos(), -(T + 74));
    stav->repaint();
    EXPECT_TRUE(AllOneColor(ScreenFrame(*stav), kGrey));
}

class CycleTest : public FramesTest, public ::testing::WithParamInterface<CycleCase> {};

// One cycle on the screen: every frame is Qt's glyphs over the fade mask at
// the position, until the text is back at the start after
// ceil((T + Width) / P) ticks. Where the positions go is the model's
// (tests/frontend).
TEST_P(CycleTest, ShowsEveryFrameOfOneCycle) {
    const auto [direction, jump] = GetParam();
    TScrollingText* control = Load(Marquee(74, jump, direction));
    const int start = control->ScrollPos();
    int ticks = 0;
    // The position equals start before the first tick, so the loop has to tick before it compares.
    // The limit of 1000 ends the test with a wrong count if the position never comes back to
    // start. Ticks are called by hand, and the QTimer cannot add its own because its timeouts need
    // the event loop, which is not run here.
    do {
        control->ScrollTick();
        ++ticks;
        ASSERT_TRUE(SameImage(ScreenFrame(*control), Expected(*control, neaktivne_)))
            << "tick " << ticks;
    } while (control->ScrollPos() != start && ticks < 1000);
    // Adding jump - 1 rounds the division up. With 123 pixels to go, a jump of 4 takes 126 / 4 =
    // 31 ticks, 7 takes 129 / 7 = 18 and 41 takes 163 / 41 = 3.
    EXPECT_EQ(ticks, (neaktivne_.width() + 74 + jump - 1) / jump);
}

// T + Width is 123 for the main window's text: 1, 3 and 41 land on the wrap
// line exactly, 4 and 7 step over it.
INSTANTIATE_TEST_SUITE_P(
    BothDirections, CycleTest,
    ::testing::Values(CycleCase{TD::tdLeftToRight, 1}, CycleCase{TD::tdLeftToRight, 3},
                      CycleCase{TD::tdLeftToRight, 4}, CycleCase{TD::tdLeftToRight, 7},
                      CycleCase{TD::tdLeftToRight, 41}, CycleCase{TD::tdRightToLeft, 1},
                      CycleCase{TD::tdRightToLeft, 3}, CycleCase{TD::tdRightToLeft, 4},
                      CycleCase{TD::tdRightToLeft, 7}, CycleCase{TD::tdRightToLeft, 41}),
    test_cases::NamedBy(Describe));

TEST_F(FramesTest, TheMainWindowsTextNeedsItsWidthAndTheControlsFor123Pixels) {
    // Guards the cycle table above: it assumes this font's measure.
    EXPECT_EQ(neaktivne_.width() + 74, 123);
    // The layout cases below count on this height too: 12 rows in 18 give the top row 9 - 6 = 3
    // when centred and 18 - 12 = 6 at the bottom.
    EXPECT_EQ(neaktivne_.height(), 12);
}

// With T = 0 only the control's width is left in each formula: the picture is 2 * 74 = 148 wide,
// the start is -74 and a cycle takes 77 / 4 = 19 ticks, the last one stepping over the wrap line.
TEST_F(FramesTest, EmptyTextShowsTheBackgroundWhileThePositionCycles) {
    ScrollingTextValues values = Marquee(74, 4);
    values.Text = std::string();
    TScrollingText* control = Load(values);
    EXPECT_EQ(control->TextImageWidth(), 148);
    const int start = control->ScrollPos();
    EXPECT_EQ(start, -74);
    int ticks = 0;
    do {
        control->ScrollTick();
        ++ticks;
        ASSERT_TRUE(AllOneColor(ScreenFrame(*control), kGrey));
    } while (control->ScrollPos() != start && ticks < 1000);
    EXPECT_EQ(ticks, (74 + 3) / 4);
}

TEST_F(FramesTest, DisablingFreezesThePositionButKeepsRepaintingUngreyed) {
    TScrollingText* control = Load(Marquee(74, 4));
    // Twelve ticks of 4 move the position from -123 to -75, so the text's left edge is at -1 and
    // its glyphs are in view. Frozen at the start, the frame would be plain grey and could not
    // show whether the text gets greyed.
    for (int tick = 0; tick < 12; ++tick) {
        control->ScrollTick();
    }
    const int frozen = control->ScrollPos();
    const QImage enabledFrame = ScreenFrame(*control);
    ASSERT_FALSE(AllOneColor(enabledFrame, kGrey));

    control->setEnabled(false);
    PaintCounter paints(*control);
    for (int tick = 0; tick < 5; ++tick) {
        control->ScrollTick();
        EXPECT_EQ(control->ScrollPos(), frozen);
        // The count is read right after the tick without running the event loop, so each tick has
        // to paint synchronously and exactly once, even while disabled.
        EXPECT_EQ(paints.count(), tick + 1);
        EXPECT_TRUE(SameImage(ScreenFrame(*control), enabledFrame));
    }

    control->setEnabled(true);
    control->ScrollTick();
    // Only one jump is added: the five ticks made while disabled are not caught up.
    EXPECT_EQ(control->ScrollPos(), frozen + 4);
}

// Qt makes isEnabled() false for the children of a disabled widget as well. The scroll must
// therefore depend on the control's own setting; going by isEnabled() would freeze it here.
TEST_F(FramesTest, ADisabledParentDoesNotStopTheScroll) {
    TScrollingText* control = Load(Marquee(74, 4));
    const int start = control->ScrollPos();
    window_->setEnabled(false);
    control->ScrollTick();
    EXPECT_EQ(control->ScrollPos(), start + 4);
}

TEST_F(FramesTest, ANewTextShowsAtOnceWhereTheOldOneWas) {
    TScrollingText* control = Load(Marquee(74, 4));
    for (int tick = 0; tick < 15; ++tick) {
        control->ScrollTick();
    }
    const int position = control->ScrollPos();
    control->setText(kAktivne);
    EXPECT_EQ(control->ScrollPos(), position);
    // Paints synchronously, so the new text is compared at the old position before a tick moves
    // it. After 15 ticks that position is -123 + 60 = -63, with the left edge at 11.
    control->repaint();
    EXPECT_TRUE(
        SameImage(ScreenFrame(*control), Expected(*control, Glyphs(kAktivne, LiberationSans11()))));
    control->ScrollTick();
    EXPECT_EQ(control->ScrollPos(), position + 4);
    EXPECT_TRUE(
        SameImage(ScreenFrame(*control), Expected(*control, Glyphs(kAktivne, LiberationSans11()))));
}

struct LayoutCase {
    QFont font;
    int height;
    TTextLayout layout;
    // The row of the control where the text's top row lands; negative when rows are cut off above.
    int top;
};

// Centring halves both heights separately, rounding down: 17 / 2 - 12 / 2 = 2 and 8 / 2 - 13 / 2 =
// -2. The bottom layout subtracts them whole: 18 - 13 = 5 and 8 - 13 = -5.
TEST_F(FramesTest, PlacesTheTopRowByLayout) {
    const std::array<LayoutCase, 7> cases{{
        {DejaVuSans11(), 18, TTextLayout::tlTop, 0},
        {DejaVuSans11(), 18, TTextLayout::tlCenter, 3},  // 9 - 6, not (18 - 13) / 2
        {DejaVuSans11(), 18, TTextLayout::tlBottom, 5},
        {LiberationSans11(), 18, TTextLayout::tlBottom, 6},
        {LiberationSans11(), 17, TTextLayout::tlCenter, 2},
        {DejaVuSans11(), 8, TTextLayout::tlCenter, -2},  // taller than the control
        {DejaVuSans11(), 8, TTextLayout::tlBottom, -5},
    }};
    for (const LayoutCase& c : cases) {
        ScrollingTextValues values = Marquee(74, 4);
        values.Bounds.height = c.height;
        values.Layout = c.layout;
        TScrollingText* control = Load(values);
        control->setFont(c.font);
        const Glyphs glyphs(kNeaktivne, c.font);
        for (int tick = 0; tick < 20; ++tick) {
            control->ScrollTick();
        }
        EXPECT_TRUE(SameImage(ScreenFrame(*control), Expected(*control, glyphs, c.top)))
            << "layout " << static_cast<int>(c.layout) << " height " << c.height;
        // Every case loads its control at the window's top-left corner, so the old one goes before
        // the next is grabbed. The window would otherwise keep it until the fixture ends; deleting
        // a child earlier takes it off its parent's list.
        delete control;
    }
}

// The fade mask shows through the glyphs: every glyph pixel of every frame
// of a cycle has its column's colour, and every column shows some glyph.
TEST_F(FramesTest, GradesTheGlyphsInTheFadeColumns) {
    for (const form::testing::FadeCase& c : form::testing::kFadeCases) {
        ScrollingTextValues values = Marquee(10, 1);
        values.EdgeFadeWidth = c.EdgeFadeWidth;
        TScrollingText* control = Load(values);
        // Step 0 marks a column outside the fade, which has the plain text colour and does not go
        // through FadeColor.
        const auto columnColor = [&c](int x) {
            const int step = c.steps[static_cast<std::size_t>(x)];
            return step == 0 ? kBlack
                             : Resolve(form::FadeColor(clSilver, clBlack, step, c.EdgeFadeWidth,
                                                       PaletteColors(QPalette())),
                                       QPalette());
        };
        // Records which columns ever lay under a glyph pixel. Without it the frame comparison
        // could pass for a column that only ever showed background. Moving by one pixel takes each
        // text column across all ten control columns.
        std::array<bool, 10> shown{};
        const int start = control->ScrollPos();
        do {
            control->ScrollTick();
            const int left = control->ScrollPos() + 10;
            ASSERT_TRUE(SameImage(
                ScreenFrame(*control),
                ExpectedFrame(neaktivne_, control->size(), left, kStavTop, columnColor, kGrey)))
                << "fade " << c.EdgeFadeWidth << " at " << control->ScrollPos();
            for (int x = 0; x < 10; ++x) {
                for (int y = 0; y < 18; ++y) {
                    shown[static_cast<std::size_t>(x)] |= neaktivne_.at(x - left, y - kStavTop);
                }
            }
        } while (control->ScrollPos() != start);
        EXPECT_EQ(std::count(shown.begin(), shown.end(), true), 10);
        delete control;
    }
}

struct ColorsCase {
    TColor background, font;
};

TEST_F(FramesTest, ShowsTheFontColourWhateverTheKey) {
    const std::array<ColorsCase, 4> cases{{
        {clGreen, clRed},  // the key is the font colour here
        {clRed, clGreen},
        {clGreen, clGreen},
        {clBtnFace, clWindowText},
    }};
    for (const ColorsCase& c : cases) {
        ScrollingTextValues values = Marquee(74, 4);
        // Without a fade every glyph pixel has the plain font colour, which is why the colour
        // function below ignores its column.
        values.EdgeFadeWidth = 0;
        values.BackgroundColor = c.background;
        TScrollingText* control = Load(values);
        control->setFontColor(c.font);
        for (int tick = 0; tick < 20; ++tick) {
            control->ScrollTick();
        }
        // The window's palette is needed for the last case, whose system colours come from its
        // Window and WindowText roles. For green on green both results are equal, and the expected
        // frame is a single colour.
        const QRgb glyph = Resolve(c.font, window_->palette());
        const QRgb background = Resolve(c.background, window_->palette());
        EXPECT_TRUE(SameImage(ScreenFrame(*control),
                              ExpectedFrame(
                                  neaktivne_, control->size(), control->ScrollPos() + 74, kStavTop,
                                  [glyph](int) { return glyph; }, background)))
            << std::hex << c.background.value() << " / " << c.font.value();
        delete control;
    }
}

}  // namespace
}  // namespace zelvar::controls::testing
