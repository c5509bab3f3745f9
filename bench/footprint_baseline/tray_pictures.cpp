/*
 * Draws two discs as icons, each holding a 16 and a 32 pixel picture.
 */
#include "bench/footprint_baseline/tray_pictures.h"

#include <QPainter>
#include <QPixmap>

namespace zelvar::bench {

namespace {

QIcon disc(const QColor& fill, const QColor& rim) {
    QIcon icon;
    for (const int size : {16, 32}) {
        QPixmap picture(size, size);
        // A new pixmap's contents are undefined, so it is cleared before drawing.
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        // The rim is 1 pixel wide at size 16 and 2 at 32.
        painter.setPen(QPen(rim, size / 16.0));
        painter.setBrush(fill);
        painter.drawEllipse(QRectF(1, 1, size - 2, size - 2));
        painter.end();
        icon.addPixmap(picture);
    }
    return icon;
}

}  // namespace

std::array<QIcon, 2> makeTrayPictures() {
    return {disc(Qt::red, Qt::darkRed), disc(Qt::yellow, Qt::black)};
}

}  // namespace zelvar::bench
