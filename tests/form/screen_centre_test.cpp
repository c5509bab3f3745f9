// Where a frame centred on a screen stands.
#include "form/screen_centre.h"

#include <gtest/gtest.h>

namespace zelvar::form {
namespace {

TEST(ScreenCentre, HalvesTheRoomLeftOverOnEachAxis) {
    const struct {
        Bounds screen;
        Size frame;
        Point expected;
    } cases[] = {
        {{0, 0, 1024, 768}, {303, 150}, {360, 309}},
        // An odd room rounds toward the screen's top-left corner.
        {{0, 0, 1025, 769}, {300, 150}, {362, 309}},
        {{0, 0, 1024, 768}, {1024, 768}, {0, 0}},
        // A screen that is not the first one of the desktop.
        {{1920, -200, 1280, 1024}, {280, 124}, {2420, 250}},
        // A frame larger than the screen overhangs it on both sides,
        // rounded toward zero.
        {{0, 0, 640, 480}, {801, 481}, {-80, 0}},
        {{0, 0, 640, 480}, {803, 600}, {-81, -60}},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(::testing::Message() << item.screen.width << "x" << item.screen.height << " "
                                          << item.frame.width << "x" << item.frame.height);
        EXPECT_EQ(CentredOn(item.screen, item.frame), item.expected);
    }
}

}  // namespace
}  // namespace zelvar::form
