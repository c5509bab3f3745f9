#include "qt/ui/tray_images.h"

#include <QPainter>
#include <QPixmap>

namespace zelvar::ui {

namespace {

// The pictures are designed on a 16 x 16 grid and drawn as shapes, not
// scaled bitmaps, at each size a tray is likely to ask for.
constexpr std::array kSizes{16, 22, 24, 32, 48, 64};
constexpr qreal kGrid = 16.0;

const QColor kRed{220, 0, 0};
const QColor kDarkRed{128, 0, 0};
const QColor kShadow{128, 128, 128, 200};
const QColor kYellow{255, 224, 0};

template <typename Draw>
QIcon drawAtEverySize(Draw draw) {
    QIcon icon;
    for (const int size : kSizes) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / kGrid, size / kGrid);
        draw(painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

void drawRedCross(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(kShadow);
    painter.drawEllipse(QRectF(2.0, 2.0, 13.5, 13.5));

    painter.setPen(QPen(kDarkRed, 1.0));
    painter.setBrush(kRed);
    painter.drawEllipse(QRectF(1.0, 1.0, 12.5, 12.5));

    QPen cross(Qt::white, 2.0);
    cross.setCapStyle(Qt::FlatCap);
    painter.setPen(cross);
    painter.drawLine(QPointF(4.5, 4.5), QPointF(10.0, 10.0));
    painter.drawLine(QPointF(10.0, 4.5), QPointF(4.5, 10.0));
}

void drawYellowExclamation(QPainter& painter) {
    painter.setPen(QPen(Qt::black, 1.0));
    painter.setBrush(kYellow);
    painter.drawEllipse(QRectF(0.5, 0.5, 15.0, 15.0));

    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // The stroke narrows towards its foot, the dot sits below it.
    const QPointF stroke[] = {{6.6, 3.0}, {9.4, 3.0}, {8.7, 9.5}, {7.3, 9.5}};
    painter.drawPolygon(stroke, 4);
    painter.drawRect(QRectF(7.0, 10.8, 2.0, 2.0));
}

}  // namespace

TrayImageList makeTrayImages() {
    return {drawAtEverySize(drawRedCross), drawAtEverySize(drawYellowExclamation)};
}

}  // namespace zelvar::ui
