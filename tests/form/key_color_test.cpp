#include "form/key_color.h"

#include <gtest/gtest.h>
#include <array>

namespace zelvar::form {
namespace {

struct KeyCase {
    TColor background, font, key;
};

TEST(KeyColor, IsChosenFromTheStoredColoursAndDiffersFromTheBackground) {
    const std::array<KeyCase, 10> cases{{
        {clGreen, clWindowText, clRed},
        {clGreen, clRed, clRed},
        {clGreen, clGreen, clRed},
        {clBtnFace, clGreen, clRed},
        {clWhite, clGreen, clRed},
        {clRed, clWindowText, clGreen},
        {clBtnFace, clRed, clGreen},
        {clBtnFace, clWindowText, clGreen},
        // Pure green by its RGB, but not the stored clGreen (0, 128, 0).
        {clLime, clBlack, clGreen},
        // The one combination the rules above leave open.
        {clRed, clGreen, clGreen},
    }};
    for (const KeyCase& c : cases) {
        EXPECT_EQ(KeyColor(c.background, c.font), c.key)
            << std::hex << c.background.value() << " / " << c.font.value();
        EXPECT_NE(KeyColor(c.background, c.font), c.background);
    }
}

}  // namespace
}  // namespace zelvar::form
