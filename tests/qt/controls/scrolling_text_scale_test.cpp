// The status text on a screen scaled to 200 % (QT_SCALE_FACTOR=2): drawn at
// the screen's resolution, with its jumps and fade columns in the widget's
// logical pixels as at 100 %.
#include <gtest/gtest.h>
#include <QScreen>

#include "qt/controls/scrolling_text.h"
#include "tests/qt/controls/scrolling_text_support.h"

namespace zelvar::controls::testing {
namespace {

constexpr int kScale = 2;

// Whether some logical pixel's 2 x 2 block of device pixels holds two colours:
// detail that a picture drawn at 100 % and enlarged cannot have.
bool HasDetailFinerThanALogicalPixel(const QImage& image) {
    for (int y = 0; y + 1 < image.height(); y += kScale) {
        for (int x = 0; x + 1 < image.width(); x += kScale) {
            const QRgb corner = image.pixel(x, y);
            if (image.pixel(x + 1, y) != corner || image.pixel(x, y + 1) != corner ||
                image.pixel(x + 1, y + 1) != corner) {
                return true;
            }
        }
    }
    return false;
}

class ScaleTest : public ScrollingTextTest {
protected:
    void SetUp() override {
        ASSERT_EQ(window_->devicePixelRatio(), kScale) << "run with QT_SCALE_FACTOR=2";
    }

    // The frame of the Stav-like control at its position, in device pixels.
    QImage Expected(const TScrollingText& control, const Glyphs& glyphs) const {
        return ExpectedFrame(glyphs, control.size(), control.ScrollPos() + control.width(),
                             kStavTop, StavColumn, kGrey);
    }

    const Glyphs sharp_{kNeaktivne, LiberationSans11(), kScale};
    const Glyphs plain_{kNeaktivne, LiberationSans11()};
};

TEST_F(ScaleTest, TheTextIsDrawnAtTheScreensResolution) {
    TScrollingText* control = Load(Marquee(74, 4));
    for (int tick = 0; tick < 15; ++tick) {  // the text in the middle
        control->ScrollTick();
    }
    const QImage frame = ScreenFrame(*control);
    ASSERT_EQ(frame.size(), QSize(74, 18) * kScale);
    EXPECT_TRUE(SameImage(frame, Expected(*control, sharp_)));
    EXPECT_TRUE(HasDetailFinerThanALogicalPixel(frame));

    // Not the picture of 100 % enlarged.
    const QImage enlarged = Expected(*control, plain_).scaled(frame.size());
    EXPECT_FALSE(HasDetailFinerThanALogicalPixel(enlarged));
    EXPECT_FALSE(SameImage(frame, enlarged));
    EXPECT_EQ(control->FrameBuffer().size(), frame.size());
}

// One cycle as at 100 %: the same logical positions, jumps of 4 and
// ceil((T + Width) / 4) ticks; every frame the sharp glyphs, each logical fade
// column two device columns of one colour.
TEST_F(ScaleTest, JumpsFadeColumnsAndTheCycleCountLogicalPixels) {
    TScrollingText* control = Load(Marquee(74, 4));
    const int T = plain_.width();
    EXPECT_EQ(control->TextImageWidth(), T + 148);
    const int start = control->ScrollPos();
    EXPECT_EQ(start, -(T + 74));

    int ticks = 0;
    int previous = start;
    do {
        control->ScrollTick();
        ++ticks;
        if (control->ScrollPos() != start) {
            ASSERT_EQ(control->ScrollPos(), previous + 4) << "tick " << ticks;
        }
        previous = control->ScrollPos();
        ASSERT_TRUE(SameImage(ScreenFrame(*control), Expected(*control, sharp_)))
            << "tick " << ticks;
    } while (control->ScrollPos() != start && ticks < 1000);
    EXPECT_EQ(ticks, (T + 74 + 3) / 4);
}

}  // namespace
}  // namespace zelvar::controls::testing
