#pragma once

#include <QObject>

#include "core/tray_placement.h"
#include "platform/tray.h"

class QWidget;

namespace zelvar::ui {

// How the main window goes into the tray and comes back: core::TrayPlacement
// decides, this carries it out on the Qt window.
//
// A minimize hides the window and its taskbar entry, leaving only the tray
// icon, but only while a tray host really shows the icon: on a desktop
// without a tray the minimize stays an ordinary one on the taskbar, so that
// the program can always be found again. If the tray goes away while the
// window hides in it, the window comes back to the taskbar, minimized.
//
// "Minimized" is the program's state: hidden in the tray, on the taskbar, or
// not shown yet after a start in the tray. The program remembers for itself
// that it hid the window, whatever the window manager says of it afterwards.
//
// Wayland tells no program that its window was minimized: there the window
// never hides into the tray by itself, and a restore cannot know whether
// the window is out of sight, so it always shows the window and asks for
// it to be activated.
class MinimizeToTray : public QObject {
    Q_OBJECT

public:
    using MinimizeReports = core::TrayPlacement::MinimizeReports;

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
    // "Obnoviť", the icon and a second start of the program all come here.
    void restore();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    core::TrayPlacement::Icon icon() const;
    void settleMinimize();
    void trayChanged();
    void carryOut(core::TrayPlacement::Action action);

    QWidget& window_;
    platform::Tray& tray_;
    core::TrayPlacement placement_;
};

}  // namespace zelvar::ui
