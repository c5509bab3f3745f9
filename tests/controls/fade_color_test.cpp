/*
 * Checks the rounding of MulDiv and the colour steps of FadeColor, which go from a start colour at
 * index 1 to an end colour at index count. The MulDiv cases with -192 and 9 are the same
 * arithmetic as the ten-step grey fade, so a rounding error shows up in both places.
 */
#include "controls/fade_color.h"

#include <gtest/gtest.h>
#include <QPalette>
#include <array>
#include <vector>

#include "controls/errors.h"
#include "controls/mul_div.h"

namespace zelvar::controls {
namespace {

struct MulDivCase {
    std::int32_t a, b, c, result;
};

// The last two cases expect -1 as the error result: 0x40000000 * 4 / 2 is 2^31, one above the
// largest signed 32-bit value, and the other divides by zero.
TEST(MulDiv, RoundsToNearestWithHalvesAwayFromZero) {
    const std::array<MulDivCase, 10> cases{{
        {1, 255, 2, 128},
        {1, -255, 2, -128},
        {-1, 255, 2, -128},
        {1, 255, -2, -128},
        {3, -192, 9, -64},   // -64 exactly
        {4, -192, 9, -85},   // -85.33
        {5, -192, 9, -107},  // -106.67
        {1, 1, 3, 0},
        {0x40000000, 4, 2, -1},  // does not fit in 32 bits
        {7, 7, 0, -1},
    }};
    for (const MulDivCase& c : cases) {
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.result) << c.a << " * " << c.b << " / " << c.c;
    }
}

std::vector<int> GreyLevels(int count) {
    std::vector<int> levels;
    for (int index = 1; index <= count; ++index) {
        const QRgb rgb = FadeColor(clSilver, clBlack, index, count, QPalette()).resolve({});
        // EXPECT rather than ASSERT, since the fatal form cannot be used in a function that
        // returns a value.
        EXPECT_EQ(qRed(rgb), qGreen(rgb));
        EXPECT_EQ(qRed(rgb), qBlue(rgb));
        levels.push_back(qRed(rgb));
    }
    return levels;
}

// Ten colours span nine intervals: index 4 lies three intervals in, so its level is 192 - 3 * 192
// / 9 = 128.
TEST(FadeColor, GradesTheWorkedExampleFromTheBackgroundToTheFont) {
    EXPECT_EQ(GreyLevels(10), (std::vector<int>{192, 171, 149, 128, 107, 85, 64, 43, 21, 0}));
    EXPECT_EQ(GreyLevels(15),
              (std::vector<int>{192, 178, 165, 151, 137, 123, 110, 96, 82, 69, 55, 41, 27, 14, 0}));
}

TEST(FadeColor, GradesEachChannelOnItsOwn) {
    const TColor from = TColor::Rgb(0, 255, 10);
    // Red rises, green falls and blue is equal at both ends, so blue must stay 10 throughout.
    const TColor to = TColor::Rgb(255, 0, 10);
    // 127.5 rounds up, -127.5 down.
    EXPECT_EQ(FadeColor(from, to, 2, 3, QPalette()), TColor::Rgb(128, 127, 10));
    EXPECT_EQ(FadeColor(from, to, 1, 3, QPalette()), from);
    EXPECT_EQ(FadeColor(from, to, 3, 3, QPalette()), to);
}

TEST(FadeColor, ResolvesSystemColoursInTheGivenPalette) {
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(200, 100, 0));
    palette.setColor(QPalette::WindowText, QColor(0, 0, 200));
    EXPECT_EQ(FadeColor(clBtnFace, clWindowText, 1, 2, palette), TColor::Rgb(200, 100, 0));
    EXPECT_EQ(FadeColor(clBtnFace, clWindowText, 2, 2, palette), TColor::Rgb(0, 0, 200));
    // Changing the palette between calls shows that system colours are looked up afresh each time.
    palette.setColor(QPalette::Window, QColor(10, 20, 30));
    EXPECT_EQ(FadeColor(clBtnFace, clWindowText, 1, 2, palette), TColor::Rgb(10, 20, 30));
}

// With a count of 1 there is no interval to divide by, as count - 1 is 0.
TEST(FadeColor, ASingleStepIsTheStartColour) {
    EXPECT_EQ(FadeColor(clSilver, clBlack, 1, 1, QPalette()), clSilver);
}

TEST(FadeColor, RefusesAnIndexOutsideTheSteps) {
    // A count of 0 leaves no valid index, and index 2 of 1 makes sure that the single-step case is
    // range-checked too.
    const std::array<std::array<int, 2>, 5> cases{{{0, 10}, {11, 10}, {-1, 10}, {1, 0}, {2, 1}}};
    for (const auto& [index, count] : cases) {
        try {
            FadeColor(clSilver, clBlack, index, count, QPalette());
            ADD_FAILURE() << "no error for index " << index << " of " << count;
        } catch (const ERangeError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "ColorIndex can't be less than 1 or greater than " + std::to_string(count));
        }
    }
}

}  // namespace
}  // namespace zelvar::controls
