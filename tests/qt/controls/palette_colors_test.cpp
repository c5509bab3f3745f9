#include <gtest/gtest.h>
#include <QPalette>

#include "form/fade_color.h"
#include "qt/controls/color.h"

namespace zelvar::controls {
namespace {

// The windows are painted with the Window role: the button face is that.
TEST(PaletteColors, TakeTheButtonFaceFromTheWindowAndTheTextFromTheWindowText) {
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(200, 100, 0));
    palette.setColor(QPalette::WindowText, QColor(0, 0, 200));
    // A disabled control keeps its colours.
    palette.setColor(QPalette::Disabled, QPalette::Window, QColor(1, 2, 3));
    EXPECT_EQ(Resolve(clBtnFace, palette), qRgb(200, 100, 0));
    EXPECT_EQ(Resolve(clWindowText, palette), qRgb(0, 0, 200));
    EXPECT_EQ(Resolve(clGreen, palette), qRgb(0, 128, 0));
    EXPECT_EQ(form::FadeColor(clBtnFace, clWindowText, 2, 3, PaletteColors(palette)),
              TColor::Rgb(100, 50, 100));

    palette.setColor(QPalette::Window, QColor(10, 20, 30));
    EXPECT_EQ(form::FadeColor(clBtnFace, clWindowText, 1, 2, PaletteColors(palette)),
              TColor::Rgb(10, 20, 30));
}

}  // namespace
}  // namespace zelvar::controls
