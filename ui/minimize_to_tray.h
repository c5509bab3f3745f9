#pragma once

#include <QObject>

#include "platform/tray.h"

class QWidget;

namespace zelvar::ui {

// How the main window goes into the tray and comes back.
//
// A minimize hides the window and its taskbar entry, leaving only the tray
// icon, but only while the icon is really shown: on a desktop without a tray
// the minimize stays an ordinary one on the taskbar, so that the program can
// always be found again. If the tray goes away while the window hides in it,
// the window comes back to the taskbar, minimized.
//
// "Minimized" is the program's state: hidden in the tray, on the taskbar, or
// not shown yet after a start in the tray.
class MinimizeToTray : public QObject {
    Q_OBJECT

public:
    // Watches the window's state changes; both must outlive this.
    MinimizeToTray(QWidget& window, platform::Tray& tray);

    // A start in the tray: the window is minimized before it is ever shown.
    // This stands in for setting the state Qt::WindowMinimized on the window,
    // which on X11 makes the window report a stray minimize right after it is
    // first shown, sending it straight back into the tray.
    void startMinimized();

    // The first showing at start-up. A minimized window (a start in the tray)
    // stays out of sight with only the icon, or starts minimized on the
    // taskbar when no tray is there; any other is shown.
    void showAtStart();

    // Whether the program is minimized, as restore sees it.
    bool isMinimized() const;

    // Brings a minimized window back: the normal state at its position, in
    // front, the focus where it was. Does nothing at all otherwise.
    void restore();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void hideIfMinimized();
    void trayAvailabilityChanged();

    QWidget& window_;
    platform::Tray& tray_;
    bool notShownYet_ = false;
};

}  // namespace zelvar::ui
