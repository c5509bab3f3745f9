#pragma once

#include <gtest/gtest.h>
#include <string>

#include "form/pixel_buffer.h"
#include "form/text_layout.h"
#include "frontend/scrolling_text.h"
#include "tests/fakes/fake_scrolling_text_hooks.h"

namespace zelvar::frontend::testing {

using TD = form::TTextDirection;

inline const std::string kNeaktivne = "Neaktívne";
inline const std::string kAktivne = "Aktívne";

// A status text like the main window's (18 high, ten fade columns a side,
// 80 ms a tick) with the given width, jump, direction and text, on the fake
// toolkit, loaded as an edition loads a layout's control: its bounds, its
// text, its stored values, the end of loading.
struct Marquee {
    explicit Marquee(int PixelJump = 4, TD direction = TD::tdLeftToRight,
                     const std::string& text = kNeaktivne, int width = 74);
    Marquee(const Marquee&) = delete;
    Marquee& operator=(const Marquee&) = delete;

    void Tick(int ticks = 1);
    // The logical width of the model's text in the fake's font.
    int T() const { return fakes::FakeScrollingTextHooks::TextWidth(model.Text()); }
    // The frame the model should show at its position: the text's glyphs,
    // its picture's left edge at the position and its text one control width
    // in, each glyph pixel in the fade mask's colour, the rest background.
    form::PixelBuffer Expected() const;

    fakes::FakeScrollingTextHooks hooks;
    ScrollingText model{hooks};
};

// The fake's background, clBtnFace.
form::Pixel Background();
bool AllBackground(const form::PixelBuffer& frame);
::testing::AssertionResult SameFrame(const form::PixelBuffer& actual,
                                     const form::PixelBuffer& expected);

}  // namespace zelvar::frontend::testing
