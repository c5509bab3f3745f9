// Off the screen the control's timer sleeps and wakes when the control is
// painted again: when that is (the model's, tests/frontend) and what Qt tells
// of it, the window hidden or shown, and the QTimer itself.
#include <gtest/gtest.h>
#include <QCoreApplication>

#include "qt/controls/scrolling_text.h"
#include "tests/qt/controls/scrolling_text_support.h"

namespace zelvar::controls::testing {
namespace {

using ScrollingTextSleepTest = ScrollingTextTest;

TEST_F(ScrollingTextSleepTest, TheTimerSleepsOffTheScreenAndWakesWhenPainted) {
    TScrollingText* control = Load(Marquee(74, 4));
    control->ScrollTick();
    ASSERT_TRUE(control->ScrollTimer().isActive());

    window_->hide();
    control->ScrollTick();
    EXPECT_FALSE(control->ScrollTimer().isActive());

    window_->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(control->ScrollTimer().isActive());
    EXPECT_EQ(control->ScrollTimer().interval(), 80);
}

}  // namespace
}  // namespace zelvar::controls::testing
