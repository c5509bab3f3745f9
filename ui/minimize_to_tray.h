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
//
// Wayland tells no program that its window was minimized: there the window
// never hides into the tray by itself, and a restore cannot know whether
// the window is out of sight, so it always shows the window and asks for
// it to be activated.
class MinimizeToTray : public QObject {
    Q_OBJECT

public:
    // Whether the display server tells the program when its window is
    // minimized: all but Wayland.
    enum class MinimizeReports { Told, NotTold };

    // Watches the window's state changes; both must outlive this. The
    // display server is the one the application runs on.
    MinimizeToTray(QWidget& window, platform::Tray& tray);
    MinimizeToTray(QWidget& window, platform::Tray& tray, MinimizeReports reports);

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
    // front, the focus where it was. Does nothing at all otherwise, except
    // where minimizing is never told (Wayland), where it always does it.
    void restore();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void hideIfMinimized();
    void trayAvailabilityChanged();

    QWidget& window_;
    platform::Tray& tray_;
    const MinimizeReports reports_;
    bool notShownYet_ = false;
};

}  // namespace zelvar::ui
