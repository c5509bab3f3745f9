#include "controls/scroll_pictures.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <cstring>

#include "controls/errors.h"
#include "controls/fade_color.h"

namespace zelvar::controls {

namespace {

int TextTop(TTextLayout layout, int height, int textHeight) {
    switch (layout) {
        case TTextLayout::tlTop:
            return 0;
        case TTextLayout::tlCenter:
            // Each half is truncated on its own: 18 and 13 give 9 - 6 = 3.
            return height / 2 - textHeight / 2;
        case TTextLayout::tlBottom:
            return height - textHeight;
    }
    return 0;
}

}  // namespace

QImage MakePicture(int width, int height, QRgb fill, qreal scale) {
    if (width <= 0 || height <= 0) {
        return {};
    }
    // Whole device pixels; at a fractional scale the last one may reach a
    // little past the logical edge, which the widget clips.
    QImage picture(qCeil(width * scale), qCeil(height * scale), QImage::Format_RGB32);
    if (picture.isNull()) {
        throw EOutOfResources("Out of system resources");
    }
    picture.setDevicePixelRatio(scale);
    picture.fill(fill);
    return picture;
}

QFont AliasedFont(const QFont& font) {
    QFont aliased(font);
    aliased.setStyleStrategy(QFont::NoAntialias);
    return aliased;
}

TextPicture DrawTextPicture(const QString& text, const QFont& font, int margin, int height,
                            TTextLayout layout, QRgb background, QRgb key, qreal scale) {
    const QFont aliased = AliasedFont(font);
    // Measured on a picture like the one drawn on, so that a font sized in
    // points gets the same pixel size in both; the measure is in logical
    // pixels whatever the scale.
    const QImage probe(1, 1, QImage::Format_RGB32);
    const QFontMetrics metrics(aliased, &probe);
    const int textWidth = metrics.horizontalAdvance(text);

    TextPicture picture{MakePicture(textWidth + 2 * margin, height, background, scale),
                        textWidth + 2 * margin};
    if (picture.pixels.isNull() || text.isEmpty()) {
        return picture;
    }
    // The painter works in logical pixels and draws the glyphs at the
    // picture's own resolution.
    QPainter painter(&picture.pixels);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(aliased);
    painter.setPen(QColor(key));
    const int top = TextTop(layout, height, metrics.height());
    painter.drawText(QPoint(margin, top + metrics.ascent()), text);
    return picture;
}

QImage DrawFadeMask(int width, int height, int EdgeFadeWidth, TColor background, TColor font,
                    const QPalette& palette, qreal scale) {
    QImage mask = MakePicture(width, height, font.resolve(palette), scale);
    if (mask.isNull()) {
        return mask;
    }
    // Columns from width on lie outside the mask from both sides, so a fade
    // wider than the mask stops there instead of counting through nothing.
    // A column is a logical one: scale device columns wide.
    const int reached = std::min(EdgeFadeWidth, width);
    QPainter painter(&mask);
    for (int i = 0; i < reached; ++i) {
        const QColor color(
            FadeColor(background, font, i + 1, EdgeFadeWidth, palette).resolve(palette));
        painter.fillRect(i, 0, 1, height, color);
        painter.fillRect(width - 1 - i, 0, 1, height, color);
    }
    return mask;
}

void ComposeFrame(const QImage& mask, const QImage& text, int position, QRgb key, QImage& frame) {
    if (frame.isNull()) {
        return;
    }
    // Both pictures have one size and format, so the copy is one block of
    // memory; a QPainter would cost more to set up than the copy itself.
    std::memcpy(frame.bits(), mask.constBits(), static_cast<std::size_t>(mask.sizeInBytes()));

    // Qt has no copy that skips one colour; blending with an alpha channel
    // would need a second picture per text. Columns are counted in 64 bits
    // because a position may lie anywhere in the 32-bit range; the copy
    // itself goes device pixel by device pixel.
    const qint64 offset = qRound64(position * frame.devicePixelRatio());
    const qint64 first = std::max<qint64>(0, offset);
    const qint64 last = std::min<qint64>(frame.width(), offset + text.width());
    const int rows = std::min(frame.height(), text.height());
    for (int row = 0; row < rows; ++row) {
        const auto* source = reinterpret_cast<const QRgb*>(text.constScanLine(row));
        auto* target = reinterpret_cast<QRgb*>(frame.scanLine(row));
        for (qint64 x = first; x < last; ++x) {
            const QRgb pixel = source[x - offset];
            if (pixel != key) {
                target[x] = pixel;
            }
        }
    }
}

}  // namespace zelvar::controls
