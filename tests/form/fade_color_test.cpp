/*
 * Pins down the rounding of MulDiv and the colours FadeColor returns for a step between two
 * colours. Steps count from 1: the first is the start colour and the last the end colour, with
 * each channel graded separately between them. The grey levels expected here depend on halves and
 * fractions being rounded as the MulDiv cases demand. System colours come from a FixedColours
 * object handed to each call, so the desktop's own settings cannot change a result.
 */
#include "form/fade_color.h"

#include <gtest/gtest.h>
#include <array>
#include <string>
#include <vector>

#include "form/errors.h"
#include "form/mul_div.h"
#include "tests/form/fixed_colours.h"

namespace zelvar::form {
namespace {

using testing::FixedColours;

struct MulDivCase {
    std::int32_t a, b, c, result;
};

TEST(MulDiv, RoundsToNearestWithHalvesAwayFromZero) {
    // The result is a * b / c, and a minus sign on any operand must round the same way: 127.5
    // gives 128 and -127.5 gives -128. The product may exceed 32 bits as long as the quotient
    // fits. A quotient that doesn't fit and a zero divisor both give -1, which a caller cannot
    // tell from a true -1.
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
        const TColor rgb = FadeColor(clSilver, clBlack, index, count, FixedColours());
        // The result must be a plain RGB value with equal channels; after these checks red alone
        // stands for the grey level.
        EXPECT_FALSE(rgb.isSystem());
        EXPECT_EQ(rgb.red(), rgb.green());
        EXPECT_EQ(rgb.red(), rgb.blue());
        levels.push_back(rgb.red());
    }
    return levels;
}

TEST(FadeColor, GradesTheWorkedExampleFromTheBackgroundToTheFont) {
    // The divisor is the count less one, so both ends are met exactly. Step 2 of 10 is 192 - 192 *
    // 1 / 9 = 192 - 21 = 171; step 2 of 15 is 192 - 192 * 1 / 14 = 192 - 14 = 178.
    EXPECT_EQ(GreyLevels(10), (std::vector<int>{192, 171, 149, 128, 107, 85, 64, 43, 21, 0}));
    EXPECT_EQ(GreyLevels(15),
              (std::vector<int>{192, 178, 165, 151, 137, 123, 110, 96, 82, 69, 55, 41, 27, 14, 0}));
}

TEST(FadeColor, GradesEachChannelOnItsOwn) {
    const TColor from = TColor::Rgb(0, 255, 10);
    const TColor to = TColor::Rgb(255, 0, 10);
    // 127.5 rounds up, -127.5 down.
    EXPECT_EQ(FadeColor(from, to, 2, 3, FixedColours()), TColor::Rgb(128, 127, 10));
    EXPECT_EQ(FadeColor(from, to, 1, 3, FixedColours()), from);
    EXPECT_EQ(FadeColor(from, to, 3, 3, FixedColours()), to);
}

TEST(FadeColor, ResolvesSystemColoursAsTheyAreNow) {
    const FixedColours colours(TColor::Rgb(200, 100, 0), TColor::Rgb(0, 0, 200));
    EXPECT_EQ(FadeColor(clBtnFace, clWindowText, 1, 2, colours), TColor::Rgb(200, 100, 0));
    EXPECT_EQ(FadeColor(clBtnFace, clWindowText, 2, 2, colours), TColor::Rgb(0, 0, 200));
    // Only the button face differs from the first set. The same arguments must now give the new
    // colour, so a resolved system colour may not be kept from one call to the next.
    const FixedColours changed(TColor::Rgb(10, 20, 30), TColor::Rgb(0, 0, 200));
    EXPECT_EQ(FadeColor(clBtnFace, clWindowText, 1, 2, changed), TColor::Rgb(10, 20, 30));
}

// One step leaves a span of zero to divide by. MulDiv's -1 for a zero divisor would turn 192 into
// 191 if it were added to a channel, so the start colour has to come back unchanged.
TEST(FadeColor, ASingleStepIsTheStartColour) {
    EXPECT_EQ(FadeColor(clSilver, clBlack, 1, 1, FixedColours()), clSilver);
}

TEST(FadeColor, RefusesAnIndexOutsideTheSteps) {
    // Covers both sides of the range 1 to count, and a count of 0, for which even index 1 is
    // refused.
    const std::array<std::array<int, 2>, 5> cases{{{0, 10}, {11, 10}, {-1, 10}, {1, 0}, {2, 1}}};
    for (const auto& [index, count] : cases) {
        try {
            FadeColor(clSilver, clBlack, index, count, FixedColours());
            ADD_FAILURE() << "no error for index " << index << " of " << count;
        } catch (const ERangeError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "ColorIndex can't be less than 1 or greater than " + std::to_string(count));
        }
    }
}

}  // namespace
}  // namespace zelvar::form
