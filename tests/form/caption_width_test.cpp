// The room check boxes and radio buttons take for their captions.
#include "form/caption_width.h"

#include <gtest/gtest.h>

#include "form/lookup.h"
#include "form/main_window_form.h"

namespace zelvar::form {
namespace {

struct Case {
    const char* control;
    int captionWidth;
    int dpi;
    int markRoom;
    int width;
};

// Tray is 129 wide at 8, Enter 105 at 8; at 144 dpi Tray's edges fall on 12
// and 206, and the mark's room is 29 (28.5 rounded away from zero).
const Case kCases[] = {
    {"Tray", 100, 96, 0, 129},   // room to spare: the layout's width
    {"Tray", 110, 96, 0, 129},   // just fits beside the mark
    {"Tray", 111, 96, 0, 130},   // one pixel more
    {"Enter", 90, 96, 0, 109},   // the layout leaves no room to spare
    {"Tray", 165, 144, 0, 194},  // scaled with its edges
    {"Tray", 170, 144, 0, 199},  // five more at the DPI
    {"Tray", 109, 96, 26, 135},  // a toolkit whose mark takes more room
    {"Tray", 111, 96, 10, 130},  // never less than the layout's room
};

TEST(WidthForCaption, IsTheLayoutsWidthOrWhatTheCaptionNeedsBesideTheMark) {
    for (const Case& c : kCases) {
        EXPECT_EQ(
            WidthForCaption(ControlNamed(Form1(), c.control), c.captionWidth, c.dpi, c.markRoom),
            c.width)
            << c.control << " " << c.captionWidth << " at " << c.dpi;
    }
    EXPECT_EQ(MarkRoomAt(96), kMarkRoom);
    EXPECT_EQ(MarkRoomAt(192), 2 * kMarkRoom);
}

}  // namespace
}  // namespace zelvar::form
