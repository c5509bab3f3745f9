// The status text on the screen, frame by frame: read back from the window
// and compared pixel for pixel with the frame that the form's arithmetic
// gives for the glyphs of the text, drawn here on their own. What the
// control does and when (its properties, steps, catching up, sleep) is the
// model's, tested once in tests/frontend; here what Win32 gives it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "form/fade_color.h"
#include "form/lookup.h"
#include "form/main_window_form.h"
#include "tests/frontend/cycle_case.h"
#include "tests/support/case_names.h"
#include "tests/win32/ui/win32_test_support.h"
#include "win32/platform/utf16.h"
#include "win32/ui/colours.h"
#include "win32/ui/form_font.h"
#include "win32/ui/scrolling_text.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32::ui {
namespace {

using form::TTextDirection;
using testing::dispatchPending;
using testing::Picture;
using testing::ScreenPicture;
using testing::TestWindow;

// Compares what the scrolling status control puts on the screen with pictures worked out
// separately from the same form data. Glyphs draws the text with GDI into a mask, Expected lays
// that mask at the control's current ScrollPos with the fade colours, and Same names the first
// pixel that differs. The tests get their control from Load and move it by calling ScrollTick
// themselves. Expected reads ScrollPos from the live control, so a frame must be read back before
// the next step, or the two sides describe different positions.
constexpr int kWidth = 74;
// Both sizes are layout pixels at 96 dpi and must agree with Stav's bounds in the form: Load keeps
// that control's width and height, while Expected scales these constants. At 192 dpi, 74 x 18
// becomes 148 x 36.
constexpr int kHeight = 18;

const form::Control& StavControl() {
    return form::ControlNamed(form::Form1(), "Stav");
}

// Holds 63 characters and the terminator; GetWindowTextW cuts a longer text to fit.
std::wstring WindowText(HWND window) {
    wchar_t text[64] = {};
    GetWindowTextW(window, text, 64);
    return text;
}

// The mask drops the bits outside the colour, so both sides of a comparison have to pass through
// kColourBits.
std::uint32_t PixelOf(form::TColor colour) {
    return form::PixelOf(colour, WindowsSystemColors()) & form::kColourBits;
}

// The glyphs of a text as GDI draws them in the window's font, black on
// white, without smoothing: which device pixels of its extent they cover.
class Glyphs {
public:
    Glyphs(const std::string& text, int dpi) {
        const std::wstring wide = platform::ToUtf16(text);
        LOGFONTW description = FormFont::ForText(form::Form1().font, dpi, wide).description();
        // Smoothed edges would be grey, and the test for pure black below would lose them from the
        // mask.
        description.lfQuality = NONANTIALIASED_QUALITY;
        HFONT font = CreateFontIndirectW(&description);
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ oldFont = SelectObject(dc, font);
        // The extent is measured with the font already selected, since the bitmap is made exactly
        // as large as the text.
        SIZE extent{};
        GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &extent);
        width_ = extent.cx;
        height_ = extent.cy;
        BITMAPINFO info{};
        // The negative height makes the rows run from the top down, and 32-bit pixels need no
        // padding at the row ends, so pixel (x, y) is simply y * width_ + x.
        info.bmiHeader = {sizeof(info.bmiHeader), width_, -height_, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        HBITMAP section = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        HGDIOBJ oldBitmap = SelectObject(dc, section);
        RECT all{0, 0, width_, height_};
        // A new section is all zeros, which is black: without the white fill every pixel would
        // count as covered.
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        SetTextColor(dc, RGB(0, 0, 0));
        SetBkMode(dc, TRANSPARENT);
        TextOutW(dc, 0, 0, wide.c_str(), static_cast<int>(wide.size()));
        // GDI may still hold the drawing in its batch; it has to be finished before the bits are
        // read directly.
        GdiFlush();
        const auto* pixels = static_cast<const std::uint32_t*>(bits);
        // Copied out, because the section's memory goes with DeleteObject below.
        covered_.assign(pixels, pixels + width_ * height_);
        for (auto& pixel : covered_) {
            pixel = (pixel & 0xFFFFFFU) == 0 ? 1U : 0U;
        }
        // The old objects go back first, since a bitmap or font should not be deleted while it is
        // selected into a device context.
        SelectObject(dc, oldBitmap);
        SelectObject(dc, oldFont);
        DeleteObject(section);
        DeleteDC(dc);
        DeleteObject(font);
    }

    int width() const { return width_; }
    int height() const { return height_; }
    // Points outside the extent are simply not covered, so callers may pass negative or too large
    // coordinates without clipping the text themselves.
    bool at(int x, int y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_ &&
               covered_[static_cast<std::size_t>(y * width_ + x)] != 0;
    }

private:
    int width_ = 0;
    int height_ = 0;
    // One entry for each pixel, row by row from the top: 1 where a glyph covers it, otherwise 0.
    std::vector<std::uint32_t> covered_;
};

class ScrollingTextTest : public ::testing::Test {
protected:
    std::unique_ptr<TScrollingText> Load(const form::Control& control, int dpi = 96) {
        // The parent is window_, a fixture member, so a control held as a local of the test body
        // is destroyed before it.
        auto made = TScrollingText::Load(window_.handle(), 300, control, form::Form1().font, dpi);
        // At the window's top-left corner, whatever the layout says.
        form::Bounds bounds = control.bounds;
        bounds.left = 0;
        bounds.top = 0;
        made->setBounds(bounds, dpi);
        // Delivers the messages that creating and moving the control left in the queue, so that a
        // test starts from a settled window.
        dispatchPending();
        return made;
    }

    // A control like Stav with another jump and direction.
    static form::Control Marquee(int jump, TTextDirection direction) {
        // A copy, so the form's own description stays as it is for the other tests.
        form::Control control = StavControl();
        control.scrolling.PixelJump = jump;
        control.scrolling.TextDirection = direction;
        return control;
    }

    // The frame the form's arithmetic gives at the control's position: the
    // glyphs at x = position + Width (device pixels at the scale) and at the
    // centred top, each in its column's fade colour, over the background.
    static Picture Expected(const TScrollingText& control, const Glyphs& glyphs) {
        const double scale = static_cast<double>(control.Dpi()) / 96.0;
        const int width = static_cast<int>(form::DevicePixels(kWidth, scale));
        const int height = static_cast<int>(form::DevicePixels(kHeight, scale));
        // The height in layout pixels, rounded up: at 192 dpi 27 device pixels give 13.5 and so
        // 14, while 26 give 13. The small subtraction keeps a whole quotient from being rounded up
        // by a floating-point error.
        const int textHeight = static_cast<int>(std::ceil(glyphs.height() / scale - 1e-9));
        // With a text 50 wide at 96 dpi the start position is -124, so left is -50 and the last
        // glyph column falls on -1, just outside the control.
        const long long left = form::DevicePixels(control.ScrollPos() + kWidth, scale);
        // The halves are taken one by one, which matters for odd heights: 13 gives 9 - 6 = 3,
        // where (18 - 13) / 2 would give 2.
        const long long top = form::DevicePixels(kHeight / 2 - textHeight / 2, scale);
        const std::uint32_t background = PixelOf(form::clBtnFace);
        Picture expected{width, height, {}};
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // The fade goes by layout column, so at 192 dpi device columns 0 and 1 both belong
                // to column 0 and share a colour.
                const int column = static_cast<int>(x / scale);
                std::uint32_t pixel = background;
                if (glyphs.at(static_cast<int>(x - left), static_cast<int>(y - top))) {
                    // Step k of the ten from the edge inward, the font colour
                    // between the two fades.
                    const int k = column < 10                ? column + 1
                                  : kWidth - 1 - column < 10 ? kWidth - column
                                                             : 0;
                    pixel = k > 0 ? PixelOf(form::FadeColor(form::clBtnFace, form::clWindowText, k,
                                                            10, WindowsSystemColors()))
                                  : PixelOf(form::clWindowText);
                }
                expected.pixels.push_back(pixel);
            }
        }
        return expected;
    }

    static ::testing::AssertionResult Same(const Picture& shown, const Picture& expected) {
        // The sizes are compared first because the loops below index both pictures by the size of
        // the shown one.
        if (shown.width != expected.width || shown.height != expected.height) {
            return ::testing::AssertionFailure()
                   << "size " << shown.width << "x" << shown.height << ", expected "
                   << expected.width << "x" << expected.height;
        }
        for (int y = 0; y < shown.height; ++y) {
            for (int x = 0; x < shown.width; ++x) {
                if (shown.at(x, y) != expected.at(x, y)) {
                    return ::testing::AssertionFailure()
                           << "pixel " << x << "," << y << ": " << std::hex << shown.at(x, y)
                           << ", expected " << expected.at(x, y);
                }
            }
        }
        return ::testing::AssertionSuccess();
    }

    static bool AllBackground(const Picture& picture) {
        return std::all_of(picture.pixels.begin(), picture.pixels.end(),
                           [](std::uint32_t pixel) { return pixel == PixelOf(form::clBtnFace); });
    }

    TestWindow window_{200, 80};
};

TEST_F(ScrollingTextTest, StavStartsWithItsTextJustLeftOfTheControl) {
    auto stav = Load(StavControl());
    const Glyphs glyphs("Neaktívne", 96);
    EXPECT_EQ(stav->Text(), "Neaktívne");
    EXPECT_EQ(stav->Speed(), 80);
    EXPECT_EQ(stav->EdgeFadeWidth(), 10);
    EXPECT_EQ(stav->PixelJump(), 4);
    // The text has a blank of one control width on either side: a text 50 wide makes a picture of
    // 50 + 148 = 198.
    EXPECT_EQ(stav->TextImageWidth(), glyphs.width() + 2 * kWidth);
    EXPECT_EQ(stav->ScrollPos(), -(glyphs.width() + kWidth));
    EXPECT_TRUE(stav->TimerActive());
    // Paints whatever is still invalid now, instead of waiting for the message loop, so the
    // picture read next is current.
    UpdateWindow(stav->handle());
    EXPECT_TRUE(AllBackground(ScreenPicture(stav->handle())));
}

TEST_F(ScrollingTextTest, TheGlyphsAreDrawnInTheKeyColourAloneAtTheirPlace) {
    auto stav = Load(StavControl());
    const Glyphs glyphs("Neaktívne", 96);
    const form::PixelBuffer& text = stav->Pictures().textPicture();
    const std::uint32_t key = stav->Pictures().keyPixel() & form::kColourBits;
    const std::uint32_t background = PixelOf(form::clBtnFace);
    // At 96 dpi a layout pixel is a device pixel, so this is the same top as in Expected without
    // scaling.
    const int top = kHeight / 2 - glyphs.height() / 2;
    ASSERT_EQ(text.width(), glyphs.width() + 2 * kWidth);
    for (int y = 0; y < text.height(); ++y) {
        for (int x = 0; x < text.width(); ++x) {
            const std::uint32_t pixel = text.at(x, y) & form::kColourBits;
            // Only two colours are accepted, so a smoothed glyph edge with a shade in between
            // fails here.
            ASSERT_EQ(pixel, glyphs.at(x - kWidth, y - top) ? key : background)
                << "pixel " << x << "," << y;
        }
    }
}

using frontend::testing::CycleCase;
using frontend::testing::Describe;

class CycleTest : public ScrollingTextTest, public ::testing::WithParamInterface<CycleCase> {};

// One cycle: every frame on the screen is the glyphs over the faded columns
// at the position, and the cycle lasts ceil((T + Width) / P) ticks, the last
// of them at the start, where no text is shown.
TEST_P(CycleTest, ShowsEveryFrameOfOneCycle) {
    const auto [direction, jump] = GetParam();
    auto control = Load(Marquee(jump, direction));
    const Glyphs glyphs("Neaktívne", 96);
    const int start = control->ScrollPos();
    int ticks = 0;
    int textFrames = 0;
    Picture shown;
    // The position equals start before the first tick, so the loop has to step before it compares.
    // The limit of 1000 ends it if the position never comes back.
    do {
        control->ScrollTick();
        ++ticks;
        shown = ScreenPicture(control->handle());
        ASSERT_TRUE(Same(shown, Expected(*control, glyphs))) << "tick " << ticks;
        textFrames += AllBackground(shown) ? 0 : 1;
    } while (control->ScrollPos() != start && ticks < 1000);
    // Integer division rounded up: with a text 50 wide and a jump of 7, (124 + 6) / 7 = 18 ticks;
    // with a jump of 4, 127 / 4 = 31.
    EXPECT_EQ(ticks, (glyphs.width() + kWidth + jump - 1) / jump);
    EXPECT_TRUE(AllBackground(shown));
    // The outermost columns fade to the background itself.
    EXPECT_GE(textFrames, ticks - 3);
}

INSTANTIATE_TEST_SUITE_P(BothDirections, CycleTest,
                         ::testing::Values(CycleCase{TTextDirection::tdLeftToRight, 4},
                                           CycleCase{TTextDirection::tdLeftToRight, 7},
                                           CycleCase{TTextDirection::tdRightToLeft, 4},
                                           CycleCase{TTextDirection::tdRightToLeft, 7}),
                         test_cases::NamedBy(Describe));

TEST_F(ScrollingTextTest, AtTwiceTheDpiEachPixelOfTheLayoutIsTwoByTwoOnTheScreen) {
    auto stav = Load(StavControl(), 192);
    const Glyphs glyphs("Neaktívne", 192);
    RECT area{};
    GetClientRect(stav->handle(), &area);
    EXPECT_EQ(area.right, 2 * kWidth);
    EXPECT_EQ(area.bottom, 2 * kHeight);
    // Twenty steps of 4 carry the end of the text about 80 layout pixels, from the left edge past
    // the right one at 74, so both fades are crossed.
    for (int tick = 0; tick < 20; ++tick) {
        stav->ScrollTick();
        ASSERT_TRUE(Same(ScreenPicture(stav->handle()), Expected(*stav, glyphs)))
            << "tick " << tick;
    }
}

TEST_F(ScrollingTextTest, ANewTextShowsAtOnceWhereTheOldOneWas) {
    auto stav = Load(StavControl());
    // Fifteen steps of 4 bring the text 60 columns into the control, so the change is made with
    // glyphs in view.
    for (int tick = 0; tick < 15; ++tick) {
        stav->ScrollTick();
    }
    const int position = stav->ScrollPos();
    stav->setText("Aktívne");
    EXPECT_EQ(stav->ScrollPos(), position);
    EXPECT_EQ(WindowText(stav->handle()), L"Aktívne");
    stav->ScrollTick();
    EXPECT_EQ(stav->ScrollPos(), position + 4);
    // The new text has its own width, yet it is expected at the position the old one had reached,
    // not at a start of its own.
    EXPECT_TRUE(Same(ScreenPicture(stav->handle()), Expected(*stav, Glyphs("Aktívne", 96))));
}

TEST_F(ScrollingTextTest, DisablingFreezesThePositionButKeepsRepaintingUngreyed) {
    auto stav = Load(StavControl());
    for (int tick = 0; tick < 12; ++tick) {
        stav->ScrollTick();
    }
    const int frozen = stav->ScrollPos();
    const Picture enabledFrame = ScreenPicture(stav->handle());
    // The frame must show some text, or comparing later frames with it would not reveal greyed
    // glyphs.
    ASSERT_FALSE(AllBackground(enabledFrame));
    EnableWindow(stav->handle(), FALSE);
    for (int tick = 0; tick < 3; ++tick) {
        stav->ScrollTick();
        EXPECT_EQ(stav->ScrollPos(), frozen);
        EXPECT_TRUE(Same(ScreenPicture(stav->handle()), enabledFrame));
    }
    EnableWindow(stav->handle(), TRUE);
    stav->ScrollTick();
    // One step from where it froze: the three ticks made while disabled are not caught up, which
    // would have given frozen + 16.
    EXPECT_EQ(stav->ScrollPos(), frozen + 4);
    // A disabled parent does not stop it: only its own flag counts.
    EnableWindow(window_.handle(), FALSE);
    stav->ScrollTick();
    EXPECT_EQ(stav->ScrollPos(), frozen + 8);
    EnableWindow(window_.handle(), TRUE);
}

TEST_F(ScrollingTextTest, TheTimerSleepsWhileTheWindowIsHiddenOrMinimizedAndWakesWhenPainted) {
    auto stav = Load(StavControl());
    stav->ScrollTick();
    ASSERT_TRUE(stav->TimerActive());
    // Each round ends restored and awake, so minimizing is tried from the same state as hiding.
    for (const int hide : {SW_HIDE, SW_MINIMIZE}) {
        ShowWindow(window_.handle(), hide);
        dispatchPending();
        const int position = stav->ScrollPos();
        // It takes a tick to fall asleep: this one still moves the position, then finds nothing to
        // show and stops the timer.
        stav->ScrollTick();
        EXPECT_TRUE(stav->Asleep()) << hide;
        EXPECT_FALSE(stav->TimerActive()) << hide;
        EXPECT_EQ(stav->ScrollPos(), position + 4) << "the step is made, the frame not shown";

        ShowWindow(window_.handle(), SW_RESTORE);
        // Waking comes with the painting, which arrives as a message, so the queue has to be
        // served until then.
        testing::dispatchUntil([&] { return !stav->Asleep(); });
        EXPECT_FALSE(stav->Asleep()) << hide;
        EXPECT_TRUE(stav->TimerActive()) << hide;
    }
}

}  // namespace
}  // namespace zelvar::win32::ui
