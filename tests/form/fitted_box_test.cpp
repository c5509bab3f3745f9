// Where a control stands once its caption is measured: a label fits its
// text from the layout's corner, a control with a mark grows to the right,
// any other keeps the layout's box.
#include "form/fitted_box.h"

#include <gtest/gtest.h>

#include "form/caption_width.h"
#include "form/lookup.h"
#include "form/main_window_form.h"
#include "form/otazka_form.h"

namespace zelvar::form {
namespace {

struct Case {
    const char* what;
    const Window& window;
    const char* control;
    Bounds box;
    Size text;
    int dpi;
    Bounds fitted;
};

// cas is a label of 43 by 13 at 152, 10; Tray a check box of 129 by 17 at
// 8, 152; cancel the confirmation's hidden label; Button1 a push button.
const Case kCases[] = {
    {"a label, narrower and taller",
     Form1(),
     "cas",
     {152, 10, 43, 13},
     {30, 16},
     96,
     {152, 10, 30, 16}},
    {"a label, wider", Form1(), "cas", {152, 10, 43, 13}, {90, 13}, 96, {152, 10, 90, 13}},
    {"a label at 192 dpi, its box as the toolkit scaled it",
     Form1(),
     "cas",
     {304, 20, 86, 26},
     {60, 26},
     192,
     {304, 20, 60, 26}},
    {"a hidden label keeps the layout's box",
     Otazka(),
     "cancel",
     {1, 2, 3, 4},
     {90, 20},
     96,
     {1, 2, 3, 4}},
    {"a check box with room to spare",
     Form1(),
     "Tray",
     {8, 152, 129, 17},
     {100, 13},
     96,
     {8, 152, 129, 17}},
    {"a check box whose caption needs more",
     Form1(),
     "Tray",
     {8, 152, 129, 17},
     {120, 13},
     96,
     {8, 152, 120 + kMarkRoom, 17}},
    {"a push button keeps its box",
     Form1(),
     "Button1",
     {5, 6, 75, 25},
     {200, 40},
     96,
     {5, 6, 75, 25}},
};

TEST(FittedBox, IsTheTextsSizeForALabelTheCaptionsWidthForAMarkAndElseTheBox) {
    for (const Case& c : kCases) {
        EXPECT_EQ(FittedBox(ControlNamed(c.window, c.control), c.box, c.text, c.dpi), c.fitted)
            << c.what;
    }
}

TEST(FitsItsCaption, IsAShownLabelACheckBoxOrARadioButton) {
    EXPECT_TRUE(FitsItsCaption(ControlNamed(Form1(), "cas")));
    EXPECT_TRUE(FitsItsCaption(ControlNamed(Form1(), "Tray")));
    EXPECT_TRUE(FitsItsCaption(ControlNamed(Form1(), "Vyp1")));
    EXPECT_FALSE(FitsItsCaption(ControlNamed(Otazka(), "cancel")));
    EXPECT_FALSE(FitsItsCaption(ControlNamed(Form1(), "Button1")));
}

TEST(FittedBox, GivesACheckBoxTheToolkitsWiderRoomForItsMark) {
    const Control& tray = ControlNamed(Form1(), "Tray");
    EXPECT_EQ(FittedBox(tray, tray.bounds, {110, 13}, kDesignDpi, 30).width, 140);
}

}  // namespace
}  // namespace zelvar::form
