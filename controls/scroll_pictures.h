#pragma once

#include <QFont>
#include <QImage>
#include <QPalette>
#include <QRgb>
#include <QString>

#include "controls/color.h"
#include "controls/text_layout.h"

namespace zelvar::controls {

// The building blocks of the marquee's pictures, all in QImage::Format_RGB32.
//
// Sizes and positions are logical pixels, the units of the widget; a picture
// holds scale device pixels for each of them (the screen's device pixel
// ratio), so that its text is drawn at the screen's own resolution.

// A picture of width x height, filled with fill. Empty sizes give a null
// picture; throws EOutOfResources when a non-empty one cannot be created.
QImage MakePicture(int width, int height, QRgb fill, qreal scale = 1.0);

// The font the text is drawn and measured in: font without anti-aliasing, so
// that every glyph pixel is exactly the colour it is drawn in.
QFont AliasedFont(const QFont& font);

// The text picture: background everywhere, the text in the key colour with
// its left edge at x = margin, placed vertically in a picture of the given
// height by layout. It is the text's width plus two margins wide.
struct TextPicture {
    QImage pixels;
    int width = 0;
};
TextPicture DrawTextPicture(const QString& text, const QFont& font, int margin, int height,
                            TTextLayout layout, QRgb background, QRgb key, qreal scale = 1.0);

// The fade mask: width x height of the font colour, with EdgeFadeWidth
// graded columns on each side, from the background at the edge inward.
QImage DrawFadeMask(int width, int height, int EdgeFadeWidth, TColor background, TColor font,
                    const QPalette& palette, qreal scale = 1.0);

// Composes a frame: the fade mask, then every pixel of the text picture that
// is not the key colour, the picture's left edge at x = position. frame must
// have the mask's size; the three pictures have one scale.
void ComposeFrame(const QImage& mask, const QImage& text, int position, QRgb key, QImage& frame);

}  // namespace zelvar::controls
