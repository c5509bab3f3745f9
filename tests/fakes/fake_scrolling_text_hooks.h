#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "form/color.h"
#include "form/errors.h"
#include "form/pixel_buffer.h"
#include "form/scroll_pictures.h"
#include "frontend/scrolling_text.h"
#include "frontend/scrolling_text_hooks.h"

namespace zelvar::fakes {

// A toolkit for the status text's model that a test sets by hand and that
// records what the model asks of it. Its font has a fixed pitch: every
// character is kAdvance pixels wide, a line kLineHeight high, and a glyph
// its whole cell but the column kGap, kGlyphRows rows from the line's third
// one: the text's first and last columns are a glyph's. Its clock stands
// still until a test moves it.
class FakeScrollingTextHooks : public frontend::ScrollingTextHooks {
public:
    static constexpr int kAdvance = 6;
    static constexpr int kLineHeight = 13;
    static constexpr int kGap = 3;
    static constexpr int kGlyphRows = 9;

    // The characters of UTF-8 text.
    static int Characters(std::string_view text) {
        int count = 0;
        for (const char byte : text) {
            count += (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U ? 1 : 0;
        }
        return count;
    }
    static int TextWidth(std::string_view text) { return kAdvance * Characters(text); }
    // Whether logical pixel (x, y) of a line of text, from its top-left
    // corner, is a glyph's.
    static bool GlyphAt(std::string_view text, int x, int y) {
        return x >= 0 && x < TextWidth(text) && x % kAdvance != kGap && y >= 2 &&
               y < 2 + kGlyphRows;
    }

    // The control, as the test sets it.
    int width = form::scrolling_text_defaults::Width;
    int height = form::scrolling_text_defaults::Height;
    double scale = 1.0;
    bool onScreen = true;
    bool enabled = true;
    bool refuseTimer = false;
    std::int64_t now = 0;
    // The model whose frame a paint shows.
    frontend::ScrollingText* model = nullptr;

    // What the model asked for.
    int measures = 0;
    int draws = 0;
    std::vector<std::string> windowTexts;
    int paints = 0;
    form::PixelBuffer shown;
    bool timerRunning = false;
    int timerPeriod = 0;
    int timerStarts = 0;

    form::TColor colour(form::SystemColor color) const override {
        return color == form::SystemColor::BtnFace ? form::clSilver : form::clBlack;
    }
    // Every place the model gave the control, in order.
    std::vector<form::Bounds> placed;

    void Place(const form::Bounds& bounds) override {
        placed.push_back(bounds);
        width = bounds.width;
        height = bounds.height;
    }
    int Width() const override { return width; }
    int Height() const override { return height; }
    double Scale() const override { return scale; }

    frontend::TextExtent MeasureText(std::string_view text) override {
        ++measures;
        return {TextWidth(text), kLineHeight};
    }
    void DrawGlyphs(form::ScrollPictures& pictures, std::string_view text) override {
        ++draws;
        form::PixelBuffer& picture = pictures.textPicture();
        const double at = picture.scale();
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const int logicalX = static_cast<int>(x / at) - pictures.textLeft();
                const int logicalY = static_cast<int>(y / at) - pictures.textTop();
                if (GlyphAt(text, logicalX, logicalY)) {
                    picture.row(y)[x] = pictures.keyPixel();
                }
            }
        }
    }
    void TextChanged(std::string_view text) override { windowTexts.emplace_back(text); }

    void PaintNow() override {
        ++paints;
        if (model != nullptr) {
            shown = model->Compose();
        }
    }
    bool OnScreen() const override { return onScreen; }
    bool OwnEnabled() const override { return enabled; }
    void StartTimer(int period) override {
        if (refuseTimer) {
            throw form::EOutOfResources("Out of system resources");
        }
        timerRunning = true;
        timerPeriod = period;
        ++timerStarts;
    }
    void StopTimer() override { timerRunning = false; }
    std::int64_t Milliseconds() const override { return now; }
};

}  // namespace zelvar::fakes
