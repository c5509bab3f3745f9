// The status text's pictures over plain pixel buffers: the fade mask, the
// text picture before the toolkit draws the glyphs, and the frames composed
// from them.
#include "form/scroll_pictures.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "form/errors.h"
#include "form/fade_color.h"
#include "tests/form/fade_cases.h"
#include "tests/form/fixed_colours.h"

namespace zelvar::form {
namespace {

using testing::FixedColours;

constexpr Pixel kGrey = RgbPixel(clSilver);
constexpr Pixel kBlack = RgbPixel(clBlack);

// Where the first device pixel differs from what `expected` says of it.
::testing::AssertionResult EveryPixel(const PixelBuffer& picture,
                                      const std::function<Pixel(int x, int y)>& expected) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.at(x, y) != expected(x, y)) {
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is " << std::hex << picture.at(x, y)
                       << ", expected " << expected(x, y);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(TextTop, PlacesTheTopRowByLayoutTruncatingEachHalf) {
    struct Case {
        TTextLayout layout;
        int height, textHeight, top;
    };
    const std::array<Case, 6> cases{{
        {TTextLayout::tlTop, 18, 13, 0},
        {TTextLayout::tlCenter, 18, 13, 3},  // 9 - 6, not (18 - 13) / 2
        {TTextLayout::tlCenter, 17, 12, 2},
        {TTextLayout::tlBottom, 18, 13, 5},
        {TTextLayout::tlCenter, 8, 13, -2},  // taller than the control
        {TTextLayout::tlBottom, 8, 13, -5},
    }};
    for (const Case& c : cases) {
        EXPECT_EQ(TextTop(c.layout, c.height, c.textHeight), c.top)
            << static_cast<int>(c.layout) << " " << c.height << " " << c.textHeight;
    }
}

TEST(FadeMask, GradesTheColumnsInwardFromBothEdges) {
    const FixedColours colours;
    for (const testing::FadeCase& c : testing::kFadeCases) {
        for (const int scale : {1, 2}) {
            const PixelBuffer mask =
                DrawFadeMask(10, 18, c.EdgeFadeWidth, clBtnFace, clWindowText, colours, scale);
            ASSERT_EQ(mask.width(), 10 * scale);
            ASSERT_EQ(mask.height(), 18 * scale);
            EXPECT_TRUE(EveryPixel(mask,
                                   [&](int x, int) {
                                       const int step =
                                           c.steps[static_cast<std::size_t>(x / scale)];
                                       return step == 0
                                                  ? kBlack
                                                  : RgbPixel(FadeColor(clSilver, clBlack, step,
                                                                       c.EdgeFadeWidth, colours));
                                   }))
                << "fade " << c.EdgeFadeWidth << " at scale " << scale;
        }
    }
}

TEST(FadeMask, TheMainWindowsTenColumnsCarryTheWorkedExamplesGreys) {
    const PixelBuffer mask = DrawFadeMask(74, 18, 10, clBtnFace, clWindowText, FixedColours(), 1.0);
    const std::array<Pixel, 10> levels{192, 171, 149, 128, 107, 85, 64, 43, 21, 0};
    EXPECT_TRUE(EveryPixel(mask, [&](int x, int) {
        const int fromEdge = std::min(x, 73 - x);
        const Pixel level = fromEdge < 10 ? levels[static_cast<std::size_t>(fromEdge)] : 0;
        return 0xFF000000U | level << 16 | level << 8 | level;
    }));
}

TEST(PixelBuffer, CoversEveryDeviceColumnOnceAtAFractionalScale) {
    PixelBuffer picture(74, 18, 1.5, 0);
    ASSERT_EQ(picture.width(), 111);
    ASSERT_EQ(picture.height(), 27);
    for (int x = 0; x < 74; ++x) {
        picture.fillColumn(x, static_cast<Pixel>(x + 1));
    }
    Pixel previous = 0;
    for (int x = 0; x < picture.width(); ++x) {
        const Pixel column = picture.at(x, 26);
        ASSERT_TRUE(column == previous || column == previous + 1) << x;
        previous = column;
    }
    EXPECT_EQ(previous, 74U);
    // Odd sizes round up to whole device pixels.
    EXPECT_EQ(PixelBuffer(3, 3, 1.25, 0).width(), 4);
}

TEST(PixelBuffer, AnEmptySizeGivesAnEmptyPictureAndAnImpossibleOneAnError) {
    for (const auto& [width, height] : {std::pair{0, 18}, std::pair{74, 0}, std::pair{-5, 18}}) {
        const PixelBuffer picture(width, height, 2.0, kGrey);
        EXPECT_TRUE(picture.empty());
        EXPECT_EQ(picture.width(), 0);
    }
    EXPECT_THROW(PixelBuffer(INT_MAX / 2, 18, 1.0, kGrey), EOutOfResources);
}

ScrollPictureInputs Stav(double scale = 1.0) {
    return {.width = 74,
            .height = 18,
            .scale = scale,
            .textWidth = 49,
            .textHeight = 12,
            .layout = TTextLayout::tlCenter,
            .background = clBtnFace,
            .font = clWindowText,
            .EdgeFadeWidth = 10};
}

TEST(ScrollPictures, PreparesEveryPictureButTheGlyphs) {
    for (const double scale : {1.0, 2.0}) {
        const ScrollPictures pictures = ScrollPictures::Prepare(Stav(scale), FixedColours());
        EXPECT_EQ(pictures.textPictureWidth(), 49 + 148);
        EXPECT_EQ(pictures.textLeft(), 74);
        EXPECT_EQ(pictures.textTop(), 9 - 6);
        EXPECT_EQ(pictures.key(), clGreen);
        EXPECT_EQ(pictures.keyPixel(), RgbPixel(clGreen));
        const PixelBuffer& text = pictures.textPicture();
        EXPECT_EQ(text.width(), (49 + 148) * scale);
        EXPECT_EQ(text.height(), 18 * scale);
        EXPECT_TRUE(EveryPixel(text, [](int, int) { return kGrey; }));
        EXPECT_EQ(pictures.frame().width(), 74 * scale);
        EXPECT_EQ(pictures.fadeMask().width(), 74 * scale);
    }
}

// A text picture with "glyphs" in the key colour on every third column of
// its middle part, the way the toolkit leaves it.
ScrollPictures WithGlyphs(double scale, Pixel topByte = 0xFF000000U) {
    ScrollPictures pictures = ScrollPictures::Prepare(Stav(scale), FixedColours());
    PixelBuffer& text = pictures.textPicture();
    const Pixel glyph = (pictures.keyPixel() & kColourBits) | topByte;
    for (int y = 0; y < text.height(); ++y) {
        for (int x = text.deviceColumn(74); x < text.deviceColumn(74 + 49); x += 3) {
            text.row(y)[x] = glyph;
        }
    }
    return pictures;
}

// What the frame holds with the text picture's left edge at position: the
// mask where a glyph or nothing of the text picture lies, the background
// elsewhere.
Pixel Expected(const ScrollPictures& pictures, int position, int x, int y) {
    const long long offset = DevicePixels(position, pictures.scale());
    const long long inText = x - offset;
    const PixelBuffer& text = pictures.textPicture();
    if (inText < 0 || inText >= text.width()) {
        return pictures.fadeMask().at(x, y);
    }
    const Pixel pixel = text.at(static_cast<int>(inText), y);
    return (pixel & kColourBits) == (pictures.keyPixel() & kColourBits)
               ? pictures.fadeMask().at(x, y)
               : pixel;
}

TEST(ScrollPictures, AFrameIsTheMaskWhereTheGlyphsAreAndTheBackgroundElsewhere) {
    for (const double scale : {1.0, 2.0}) {
        ScrollPictures pictures = WithGlyphs(scale);
        // From the start, through the middle, to past the end of the range.
        for (const int position :
             {-197, -150, -100, -74, -60, -20, -1, 0, 30, 74, 200, INT_MIN, INT_MAX}) {
            pictures.Compose(position);
            EXPECT_TRUE(EveryPixel(
                pictures.frame(), [&](int x, int y) { return Expected(pictures, position, x, y); }))
                << "position " << position << " at scale " << scale;
        }
    }
}

// The spans of the key pixels only save looking at each pixel: the frames
// are those of the plain keyed copy, for glyphs anywhere in the picture.
TEST(ScrollPictures, TheKeySpansChangeNoFrame) {
    for (const double scale : {1.0, 2.0}) {
        ScrollPictures pictures = WithGlyphs(scale);
        PixelBuffer& text = pictures.textPicture();
        // A glyph pixel at each edge of the picture, and a row without any.
        std::fill(text.row(0), text.row(0) + text.width(), kGrey);
        text.row(5)[0] = pictures.keyPixel();
        text.row(6)[text.width() - 1] = pictures.keyPixel();
        const std::vector<KeySpan> spans = FindKeySpans(text, pictures.keyPixel());
        ASSERT_EQ(spans.size(), static_cast<std::size_t>(text.height()));
        EXPECT_EQ(spans[0].first, spans[0].last) << "no glyph in the top row";
        EXPECT_EQ(spans[5].first, 0);
        EXPECT_EQ(spans[6].last, text.width());
        EXPECT_EQ(spans[4].first, text.deviceColumn(74));
        PixelBuffer plain(74, 18, scale, 0);
        for (int position = -200; position <= 10; ++position) {
            pictures.Compose(position);
            ComposeFrame(pictures.fadeMask(), pictures.textPicture(), position, pictures.keyPixel(),
                         plain);
            ASSERT_TRUE(EveryPixel(pictures.frame(), [&](int x, int y) { return plain.at(x, y); }))
                << "position " << position << " at scale " << scale;
        }
    }
}

TEST(ScrollPictures, GlyphsDrawnAfterAFrameShowInTheNext) {
    ScrollPictures pictures = WithGlyphs(1.0);
    pictures.Compose(-100);
    ASSERT_EQ(pictures.frame().at(20, 1), kGrey);
    pictures.textPicture().row(1)[120] = pictures.keyPixel();  // at frame column 20
    pictures.Compose(-100);
    EXPECT_EQ(pictures.frame().at(20, 1), kBlack);
}

TEST(ScrollPictures, TheGlyphsShowTheFadeColumns) {
    ScrollPictures pictures = WithGlyphs(1.0);
    // The text's first glyph columns at 5 and 8, inside the fade, and
    // between them the background.
    pictures.Compose(5 - 74);
    EXPECT_EQ(pictures.frame().at(5, 4), 0xFF555555U);  // 85, the sixth grey
    EXPECT_EQ(pictures.frame().at(6, 4), kGrey);
    EXPECT_EQ(pictures.frame().at(8, 4), 0xFF151515U);  // 21, the ninth
    pictures.Compose(30 - 74);
    EXPECT_EQ(pictures.frame().at(30, 4), kBlack);
}

TEST(ScrollPictures, TheKeyIsToldByItsColourWhateverTheTopByte) {
    // GDI's text drawing leaves the top byte 0.
    ScrollPictures pictures = WithGlyphs(1.0, 0);
    pictures.Compose(-60);
    const int glyph = -60 + 74 + 3 * 5;
    EXPECT_EQ(pictures.frame().at(glyph, 4), kBlack);
    EXPECT_EQ(pictures.frame().at(glyph + 1, 4), kGrey);
}

}  // namespace
}  // namespace zelvar::form
