#pragma once

#include <QFont>
#include <QImage>
#include <QString>

#include "form/pixel_buffer.h"
#include "form/scroll_pictures.h"

namespace zelvar::controls {

// What Qt does for the status text's pictures (form/scroll_pictures.h holds
// the rest): measuring and drawing the text, and showing a picture's memory
// as a QImage.

// The font the text is drawn and measured in: font without anti-aliasing, so
// that every glyph pixel is exactly the colour it is drawn in.
QFont AliasedFont(const QFont& font);

// The text's extent in an aliased font, in logical pixels, measured as on
// the pictures, so that a font sized in points gets the same pixel size.
struct TextExtent {
    int width = 0;
    int height = 0;
    int ascent = 0;
};
TextExtent MeasureText(const QString& text, const QFont& aliased);

// Draws the glyphs of text into the text picture, at its place and in its
// key colour, at the picture's own resolution.
void DrawGlyphs(form::ScrollPictures& pictures, const QString& text, const QFont& aliased,
                const TextExtent& extent);

// A QImage over a picture's memory, at its scale, in QImage::Format_RGB32:
// no copy, valid while the picture is. (Over memory it may not write, a
// QImage copies itself as soon as its scale is set.)
QImage ImageOf(form::PixelBuffer& picture);

}  // namespace zelvar::controls
