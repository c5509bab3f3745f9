#pragma once

#include <span>
#include <vector>

#include "form/color.h"
#include "form/pixel_buffer.h"
#include "form/text_layout.h"

namespace zelvar::form {

// The three pictures of the scrolling status text and how a frame is made
// of them, the same in every toolkit: the toolkit measures the text, draws
// its glyphs into the text picture and puts the frame on the screen;
// everything else is here.
//
// - The text picture: the background everywhere, the text in the key colour
//   with its left edge one control width in, as wide as the text and two
//   control widths.
// - The fade mask: the control's size in the font colour, with EdgeFadeWidth
//   graded columns at each side, from the background at the edge inward.
// - The frame buffer: the mask, and over it every pixel of the text picture
//   that is not the key colour, the picture's left edge at the position.
//
// Sizes, positions and fade columns are logical pixels; the pictures hold
// scale device pixels for each (see PixelBuffer).

// The row of the text's top edge in a control of the given height; each half
// of the centring is truncated on its own (18 and 13 give 9 - 6 = 3).
int TextTop(TTextLayout layout, int height, int textHeight);

struct ScrollPictureInputs {
    // The control's size.
    int width = 0;
    int height = 0;
    double scale = 1.0;
    // The text's extent in the control's font.
    int textWidth = 0;
    int textHeight = 0;
    TTextLayout layout = TTextLayout::tlCenter;
    TColor background;
    TColor font;
    int EdgeFadeWidth = 0;
};

// The device columns of a row of the text picture from its first key pixel
// to its last, [first, last); empty in a row without one.
struct KeySpan {
    int first = 0;
    int last = 0;
};
std::vector<KeySpan> FindKeySpans(const PixelBuffer& text, Pixel key);

class ScrollPictures {
public:
    ScrollPictures() = default;

    // Every picture for the inputs but the glyphs, which the toolkit draws
    // next: into textPicture(), at textLeft(), textTop(), in keyPixel(),
    // without anti-aliasing. Throws EOutOfResources when a picture cannot be
    // made.
    static ScrollPictures Prepare(const ScrollPictureInputs& inputs, const SystemColors& system);

    // For drawing the glyphs. Asked for again, it lets the next Compose look
    // afresh at where the glyphs are.
    PixelBuffer& textPicture() {
        keySpans_.clear();
        return text_;
    }
    const PixelBuffer& textPicture() const { return text_; }
    int textLeft() const { return textLeft_; }
    int textTop() const { return textTop_; }
    TColor key() const { return key_; }
    Pixel keyPixel() const { return keyPixel_; }
    // The text picture's width in logical pixels.
    int textPictureWidth() const { return textPictureWidth_; }

    const PixelBuffer& fadeMask() const { return mask_; }
    const PixelBuffer& frame() const { return frame_; }
    // For a toolkit that shows the frame's memory as it is.
    PixelBuffer& frame() { return frame_; }
    double scale() const { return frame_.scale(); }

    // Composes the frame with the text picture's left edge at x = position:
    // one copy of the mask and a keyed copy of the text picture's part that
    // falls inside, nothing measured, drawn or computed. (The first one after
    // the glyphs were drawn finds the columns that hold them.)
    void Compose(int position);

private:
    PixelBuffer text_;
    PixelBuffer mask_;
    PixelBuffer frame_;
    int textPictureWidth_ = 0;
    int textLeft_ = 0;
    int textTop_ = 0;
    TColor key_ = clGreen;
    Pixel keyPixel_ = 0;
    std::vector<KeySpan> keySpans_;
};

// The fade mask alone: width x height of the font colour with the graded
// columns, painted inward from both edges in turn, so that where the two
// sides meet the one painted later stays.
PixelBuffer DrawFadeMask(int width, int height, int EdgeFadeWidth, TColor background, TColor font,
                         const SystemColors& system, double scale = 1.0);

// The frame: the mask, then every pixel of text whose colour is not the
// key's, text's left edge at logical x = position. frame has the mask's
// size; the three pictures have one scale. Given the text's key spans, one
// for each of its rows, the pixels outside them are copied without looking
// at each (most of the text picture is background), with the same frame as
// a result.
void ComposeFrame(const PixelBuffer& mask, const PixelBuffer& text, int position, Pixel key,
                  PixelBuffer& frame, std::span<const KeySpan> keySpans = {});

}  // namespace zelvar::form
