#include "qt/controls/scroll_pictures.h"

#include <QFontMetrics>
#include <QPainter>

namespace zelvar::controls {

QFont AliasedFont(const QFont& font) {
    QFont aliased(font);
    aliased.setStyleStrategy(QFont::NoAntialias);
    return aliased;
}

TextExtent MeasureText(const QString& text, const QFont& aliased) {
    // Measured on a picture like the one drawn on; the measure is in logical
    // pixels whatever the scale.
    const QImage probe(1, 1, QImage::Format_RGB32);
    const QFontMetrics metrics(aliased, &probe);
    return {metrics.horizontalAdvance(text), metrics.height(), metrics.ascent()};
}

void DrawGlyphs(form::ScrollPictures& pictures, const QString& text, const QFont& aliased,
                const TextExtent& extent) {
    QImage picture = ImageOf(pictures.textPicture());
    if (picture.isNull() || text.isEmpty()) {
        return;
    }
    // The painter works in logical pixels and draws the glyphs at the
    // picture's own resolution.
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(aliased);
    painter.setPen(QColor(pictures.keyPixel()));
    painter.drawText(QPoint(pictures.textLeft(), pictures.textTop() + extent.ascent), text);
}

QImage ImageOf(form::PixelBuffer& picture) {
    if (picture.empty()) {
        return {};
    }
    QImage image(reinterpret_cast<uchar*>(picture.data()), picture.width(), picture.height(),
                 picture.bytesPerLine(), QImage::Format_RGB32);
    image.setDevicePixelRatio(picture.scale());
    return image;
}

}  // namespace zelvar::controls
