#include "form/scroll_pictures.h"

#include <algorithm>
#include <cstring>

#include "form/fade_color.h"
#include "form/key_color.h"

namespace zelvar::form {

int TextTop(TTextLayout layout, int height, int textHeight) {
    switch (layout) {
        case TTextLayout::tlTop:
            return 0;
        case TTextLayout::tlCenter:
            return height / 2 - textHeight / 2;
        case TTextLayout::tlBottom:
            return height - textHeight;
    }
    return 0;
}

ScrollPictures ScrollPictures::Prepare(const ScrollPictureInputs& in, const SystemColors& system) {
    ScrollPictures pictures;
    const Pixel background = PixelOf(in.background, system);
    pictures.key_ = KeyColor(in.background, in.font);
    pictures.keyPixel_ = PixelOf(pictures.key_, system);
    pictures.textPictureWidth_ = in.textWidth + 2 * in.width;
    pictures.textLeft_ = in.width;
    pictures.textTop_ = TextTop(in.layout, in.height, in.textHeight);
    pictures.text_ = PixelBuffer(pictures.textPictureWidth_, in.height, in.scale, background);
    pictures.mask_ = DrawFadeMask(in.width, in.height, in.EdgeFadeWidth, in.background, in.font,
                                  system, in.scale);
    pictures.frame_ = PixelBuffer(in.width, in.height, in.scale, background);
    return pictures;
}

void ScrollPictures::Compose(int position) {
    if (keySpans_.empty()) {
        keySpans_ = FindKeySpans(text_, keyPixel_);
    }
    ComposeFrame(mask_, text_, position, keyPixel_, frame_, keySpans_);
}

std::vector<KeySpan> FindKeySpans(const PixelBuffer& text, Pixel key) {
    const Pixel keyColour = key & kColourBits;
    std::vector<KeySpan> spans(static_cast<std::size_t>(text.height()));
    for (int y = 0; y < text.height(); ++y) {
        const Pixel* row = text.row(y);
        KeySpan& span = spans[static_cast<std::size_t>(y)];
        span.first = text.width();
        for (int x = 0; x < text.width(); ++x) {
            if ((row[x] & kColourBits) == keyColour) {
                span.first = std::min(span.first, x);
                span.last = x + 1;
            }
        }
        span.first = std::min(span.first, span.last);
    }
    return spans;
}

PixelBuffer DrawFadeMask(int width, int height, int EdgeFadeWidth, TColor background, TColor font,
                         const SystemColors& system, double scale) {
    PixelBuffer mask(width, height, scale, PixelOf(font, system));
    // Columns from width on lie outside the mask from both sides, so a fade
    // wider than the mask stops there instead of counting through nothing.
    const int reached = std::min(EdgeFadeWidth, width);
    for (int i = 0; i < reached; ++i) {
        const Pixel colour = RgbPixel(FadeColor(background, font, i + 1, EdgeFadeWidth, system));
        mask.fillColumn(i, colour);
        mask.fillColumn(width - 1 - i, colour);
    }
    return mask;
}

void ComposeFrame(const PixelBuffer& mask, const PixelBuffer& text, int position, Pixel key,
                  PixelBuffer& frame, std::span<const KeySpan> keySpans) {
    if (frame.empty() || mask.width() != frame.width() || mask.height() != frame.height()) {
        return;
    }
    // Both pictures have one size, so the copy is one block of memory.
    std::memcpy(
        frame.data(), mask.data(),
        static_cast<std::size_t>(mask.bytesPerLine()) * static_cast<std::size_t>(mask.height()));

    // No toolkit at hand has a copy that skips one colour, and one with an
    // alpha channel would need a second picture per text. Columns are counted
    // in 64 bits because a position may lie anywhere in the 32-bit range.
    const long long offset = DevicePixels(position, frame.scale());
    const long long first = std::max<long long>(0, offset);
    const long long last = std::min<long long>(frame.width(), offset + text.width());
    if (first >= last) {
        return;
    }
    const int rows = std::min(frame.height(), text.height());
    const Pixel keyColour = key & kColourBits;
    const bool spans = keySpans.size() == static_cast<std::size_t>(text.height());
    for (int y = 0; y < rows; ++y) {
        const Pixel* source = text.row(y);
        Pixel* target = frame.row(y);
        // The frame's columns where the row may hold key pixels; the rest of
        // what the text picture covers is copied as it is.
        long long keyedFirst = first;
        long long keyedLast = last;
        if (spans) {
            const KeySpan& span = keySpans[static_cast<std::size_t>(y)];
            keyedFirst = std::clamp<long long>(offset + span.first, first, last);
            keyedLast = std::clamp<long long>(offset + span.last, keyedFirst, last);
            std::copy(source + (first - offset), source + (keyedFirst - offset), target + first);
            std::copy(source + (keyedLast - offset), source + (last - offset), target + keyedLast);
        }
        for (long long x = keyedFirst; x < keyedLast; ++x) {
            const Pixel pixel = source[x - offset];
            if ((pixel & kColourBits) != keyColour) {
                target[x] = pixel;
            }
        }
    }
}

}  // namespace zelvar::form
