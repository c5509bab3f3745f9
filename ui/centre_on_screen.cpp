#include "ui/centre_on_screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace zelvar::ui {

void centreOnScreen(QWidget& window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    // Before the first showing the frame is not known yet and frameGeometry()
    // is the client area; after it the frame is taken into account.
    QRect frame(QPoint(0, 0), window.frameGeometry().size());
    frame.moveCenter(screen->geometry().center());
    window.move(frame.topLeft());
}

}  // namespace zelvar::ui
