// The control's life: construction, loading, its timer, rebuilds and when a
// tick paints.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QTest>

#include "qt/controls/scrolling_text.h"
#include "tests/qt/controls/scrolling_text_support.h"

namespace zelvar::controls::testing {
namespace {

// Measures with the same font settings as the expected frames, without anti-aliasing.
int TextWidth(const QString& text, const QFont& font) {
    return Glyphs(text, font).width();
}

using ScrollingTextLifeTest = ScrollingTextTest;

// The defaults themselves are the model's (tests/frontend); here what Qt
// gives it: the size, the parent's font, the measure in it and the QTimer.
TEST_F(ScrollingTextLifeTest, AControlMadeInCodeIsReadyToPaintInItsParentsFont) {
    // Lives on the stack although it has a parent: it is destroyed at the end of the test body,
    // before the fixture's window, and leaves the parent's child list by itself.
    TScrollingText control(window_.get());
    EXPECT_EQ(control.Text(), QStringLiteral("Text"));
    EXPECT_TRUE(control.isEnabled());
    EXPECT_EQ(control.size(), QSize(50, 18));
    // This is -width, so the text starts at the control's left edge, while a loaded control starts
    // a whole text width further left.
    EXPECT_EQ(control.ScrollPos(), -50);
    EXPECT_EQ(control.font(), window_->font());
    EXPECT_EQ(control.TextImageWidth(), TextWidth(QStringLiteral("Text"), window_->font()) + 100);
    EXPECT_EQ(control.FrameBuffer().size(), QSize(50, 18));
    EXPECT_TRUE(control.ScrollTimer().isActive());
    EXPECT_EQ(control.ScrollTimer().interval(), 50);
}

TEST_F(ScrollingTextLifeTest, StavIsLoadedWithTheMainWindowsStoredValues) {
    TScrollingText* stav = CreateStav(window_.get());
    EXPECT_EQ(window_->findChild<TScrollingText*>(QStringLiteral("Stav")), stav);
    EXPECT_EQ(stav->geometry(), QRect(359, 245, 74, 18));
    EXPECT_EQ(stav->Text(), kNeaktivne);
    EXPECT_EQ(stav->Speed(), 80);
    EXPECT_EQ(stav->ScrollTimer().interval(), 80);
    EXPECT_EQ(stav->EdgeFadeWidth(), 10);
    EXPECT_EQ(stav->PixelJump(), 4);
    EXPECT_EQ(stav->BackgroundColor(), clBtnFace);
    EXPECT_EQ(stav->Layout(), TTextLayout::tlCenter);
    EXPECT_EQ(stav->TextDirection(), TTextDirection::tdLeftToRight);
    EXPECT_EQ(stav->TextImageWidth(), TextWidth(kNeaktivne, LiberationSans11()) + 148);
}

// Which periods tick is the model's; the QTimer runs at the one it is given.
TEST_F(ScrollingTextLifeTest, TheQTimerRunsAtTheSpeedAndStopsWithoutOne) {
    TScrollingText control(window_.get());
    control.setSpeed(80);
    EXPECT_TRUE(control.ScrollTimer().isActive());
    EXPECT_EQ(control.ScrollTimer().interval(), 80);
    // A QTimer with interval 0 would fire on every pass of the event loop, so a speed of 0 has to
    // stop the timer and not merely be handed on as its interval.
    control.setSpeed(0);
    EXPECT_FALSE(control.ScrollTimer().isActive());
}

TEST_F(ScrollingTextLifeTest, ATickRepaintsAtOnceOnTheScreen) {
    TScrollingText* control = Load(Marquee(74, 4));
    // Ten ticks bring the position from -123 to -83 and the text's left edge to -9, so the frame
    // compared below contains glyphs.
    for (int tick = 0; tick < 10; ++tick) {
        control->ScrollTick();
    }
    PaintCounter paints(*control);
    control->ScrollTick();
    // No events are processed between the tick and this line, so a paint that was only scheduled
    // would not be counted yet.
    EXPECT_EQ(paints.count(), 1);
    EXPECT_TRUE(SameImage(ScreenFrame(*control), control->FrameBuffer()));
    EXPECT_FALSE(AllOneColor(control->FrameBuffer(), kGrey));
}

TEST_F(ScrollingTextLifeTest, AHiddenControlMovesButPaintsNothing) {
    TScrollingText* control = Load(Marquee(74, 4));
    for (int tick = 0; tick < 10; ++tick) {
        control->ScrollTick();
    }
    // A deep copy, so that later drawing into the frame buffer cannot change the picture it is
    // compared with.
    const QImage lastFrame = control->FrameBuffer().copy();
    PaintCounter paints(*control);
    int position = control->ScrollPos();
    // The expected position carries over from one call to the next: -83 becomes -79, -75 and -71
    // over the three stages. The paint count has to stay 0 across all of them.
    const auto tickUnseen = [&](const char* how) {
        control->ScrollTick();
        position += 4;
        EXPECT_EQ(control->ScrollPos(), position) << how;
        EXPECT_EQ(paints.count(), 0) << how;
        EXPECT_TRUE(SameImage(control->FrameBuffer(), lastFrame)) << how;
    };

    window_->showMinimized();
    tickUnseen("window minimized");
    window_->hide();
    tickUnseen("window hidden");
    // Hidden before the window comes back; otherwise showing the window would paint the control
    // and spoil the count.
    control->hide();
    window_->showNormal();
    QCoreApplication::processEvents();  // the window is mapped again
    tickUnseen("control hidden");

    control->show();
    QCoreApplication::processEvents();
    // Showing the control causes paints of its own, whose number does not matter here, so only the
    // one added by the tick is checked.
    const int shown = paints.count();
    control->ScrollTick();
    EXPECT_EQ(paints.count(), shown + 1);
}

TEST_F(ScrollingTextLifeTest, PaintsOnItsParentOnlyInsideItsBounds) {
    ScrollingTextValues values = Marquee(74, 4);
    values.Bounds.left = 20;
    values.Bounds.top = 10;
    // White differs from the window's grey, so any pixel painted outside the bounds shows up in
    // the loop below.
    values.BackgroundColor = clWhite;
    TScrollingText* control = Load(values);
    for (int tick = 0; tick < 10; ++tick) {
        control->ScrollTick();
    }
    EXPECT_FALSE(control->testAttribute(Qt::WA_NativeWindow));
    // internalWinId() only reports the handle, whereas winId() would create a native window and
    // defeat the check. Without a window of its own the control paints into its parent's, where
    // nothing but its own care for the bounds and Qt's clipping protects the surroundings.
    EXPECT_EQ(control->internalWinId(), WId{0});

    const QImage around = ScreenArea(QRect(0, 0, 120, 40));
    for (int y = 0; y < around.height(); ++y) {
        for (int x = 0; x < around.width(); ++x) {
            // The control is a direct child of the window, so its geometry and the grabbed area,
            // which starts at (0, 0), share coordinates. The bounds cover columns 20 to 93 and
            // rows 10 to 27.
            const bool inside = control->geometry().contains(x, y);
            if (!inside) {
                ASSERT_EQ(around.pixel(x, y), kGrey) << x << ", " << y;
            }
        }
    }
    EXPECT_TRUE(SameImage(around.copy(control->geometry()), control->FrameBuffer()));
}

TEST_F(ScrollingTextLifeTest, RebuildsForAFontInheritedFromTheParentOrItsOwn) {
    TScrollingText* control = Load(Marquee(74, 4));
    // The control has no font of its own yet, so Qt passes the window's new font on to it. The
    // width is checked without a tick in between: the rebuild must not wait for one.
    window_->setFont(DejaVuSans11());
    EXPECT_EQ(control->TextImageWidth(), TextWidth(kNeaktivne, DejaVuSans11()) + 148);
    QFont big = LiberationSans11();
    big.setPixelSize(16);
    control->setFont(big);
    EXPECT_EQ(control->TextImageWidth(), TextWidth(kNeaktivne, big) + 148);
    // If both widths were equal, the check above would pass even without a rebuild for the second
    // font.
    ASSERT_NE(TextWidth(kNeaktivne, big), TextWidth(kNeaktivne, DejaVuSans11()));

    for (int tick = 0; tick < 20; ++tick) {
        control->ScrollTick();
    }
    const Glyphs glyphs(kNeaktivne, big);
    const QImage frame = ScreenFrame(*control);
    for (int y = 0; y < 18; ++y) {
        for (int x = 10; x < 64; ++x) {  // away from the fades
            // The top row is 18 / 2 - 17 / 2 = 9 - 8 = 1, each half rounded down on its own;
            // halving the difference would give 0. The column is counted from the text's left edge
            // at ScrollPos() + 74.
            const bool glyph = glyphs.at(x - control->ScrollPos() - 74, y - (9 - 17 / 2));
            ASSERT_EQ(frame.pixel(x, y), glyph ? kBlack : kGrey) << x << ", " << y;
        }
    }
}

TEST_F(ScrollingTextLifeTest, RebuildsForNewBoundsAndKeepsThePosition) {
    TScrollingText* control = Load(Marquee(74, 4));
    for (int tick = 0; tick < 10; ++tick) {
        control->ScrollTick();
    }
    const int position = control->ScrollPos();
    control->resize(100, 18);
    EXPECT_EQ(control->TextImageWidth(), TextWidth(kNeaktivne, LiberationSans11()) + 200);
    // The position stays at -83, but the text's left edge is the position plus the width, so it
    // moves from -9 to 17.
    EXPECT_EQ(control->ScrollPos(), position);
    control->ScrollTick();
    EXPECT_EQ(control->FrameBuffer().size(), QSize(100, 18));
    EXPECT_TRUE(SameImage(ScreenFrame(*control), control->FrameBuffer()));
}

}  // namespace
}  // namespace zelvar::controls::testing
