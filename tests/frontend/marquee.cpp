/*
 * Sets up a scrolling text model on the fake toolkit and works out, apart from the model's own
 * composing, the frame it should show. The constructor links the fake to the model and then
 * creates and loads it; ticks move it on. The expected frame is computed from the model's current
 * position, text and pictures, so it has to be taken after the ticks it is compared with. The
 * frame comparison reports the first pixel that differs.
 */
#include "tests/frontend/marquee.h"

#include "form/scroll_pictures.h"

namespace zelvar::frontend::testing {

Marquee::Marquee(int PixelJump, TD direction, const std::string& text, int width) {
    hooks.model = &model;
    model.Created();
    StoredScrollingText stored;
    stored.Speed = 80;
    stored.EdgeFadeWidth = 10;
    stored.TextDirection = direction;
    stored.PixelJump = PixelJump;
    stored.Bounds = {0, 0, width, 18};
    stored.Text = text;
    model.Load(stored);
}

void Marquee::Tick(int ticks) {
    for (int tick = 0; tick < ticks; ++tick) {
        model.ScrollTick();
    }
}

form::PixelBuffer Marquee::Expected() const {
    const form::PixelBuffer& mask = model.Pictures().fadeMask();
    const int top =
        form::TextTop(model.Layout(), hooks.height, fakes::FakeScrollingTextHooks::kLineHeight);
    form::PixelBuffer expected(hooks.width, hooks.height, 1.0, Background());
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            // At width 74 and position -4, x = 70 gives 70 + 4 - 74 = 0, the text's first column,
            // so only columns 70 to 73 can show glyphs.
            const int inText = x - model.ScrollPos() - hooks.width;
            if (fakes::FakeScrollingTextHooks::GlyphAt(model.Text(), inText, y - top)) {
                // The mask is read at the place in the control, not in the text, so the fade stays
                // at the edges while the glyphs move through it.
                expected.row(y)[x] = mask.at(x, y);
            }
        }
    }
    return expected;
}

form::Pixel Background() {
    return form::RgbPixel(form::clSilver);
}

bool AllBackground(const form::PixelBuffer& frame) {
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            if (frame.at(x, y) != Background()) {
                return false;
            }
        }
    }
    return true;
}

::testing::AssertionResult SameFrame(const form::PixelBuffer& actual,
                                     const form::PixelBuffer& expected) {
    // Sizes come first because the loops below read both frames at the coordinates of the actual
    // one.
    if (actual.width() != expected.width() || actual.height() != expected.height()) {
        return ::testing::AssertionFailure()
               << "size " << actual.width() << "x" << actual.height() << ", expected "
               << expected.width() << "x" << expected.height();
    }
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (actual.at(x, y) != expected.at(x, y)) {
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is " << std::hex << actual.at(x, y)
                       << ", expected " << expected.at(x, y);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace zelvar::frontend::testing
