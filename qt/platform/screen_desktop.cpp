/*
 * Collects the geometry of each screen Qt reports and unites them into one rectangle for its size.
 */
#include "qt/platform/screen_desktop.h"

#include <QGuiApplication>
#include <QScreen>

namespace zelvar::platform {

settings::DesktopSize boundingSize(const QList<QRect>& screens) {
    // Starts null, which united() ignores: a lone screen at x 1920 is not stretched back to 0.
    QRect bounds;
    for (const QRect& screen : screens) {
        bounds = bounds.united(screen);
    }
    return {bounds.width(), bounds.height()};
}

settings::DesktopSize ScreenDesktop::desktopSize() const {
    QList<QRect> geometries;
    for (const QScreen* screen : QGuiApplication::screens()) {
        geometries.append(screen->geometry());
    }
    return boundingSize(geometries);
}

}  // namespace zelvar::platform
