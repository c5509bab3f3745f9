#pragma once

#include <QObject>

#include "frontend/minimize_to_tray.h"
#include "qt/platform/tray.h"

class QWidget;

namespace zelvar::ui {

// The minimize into the tray carried out on a Qt window: what the shared
// policy (frontend::MinimizeToTray) decides, this does to the window, with
// what X11 needs besides, and it tells the policy what the window system
// and the tray report.
//
// The window system's reports count only for a window on the screen: of a
// hidden one the window manager may say anything (Withdrawn, no state at
// all), and it stays hidden. A minimize is settled once the event loop has
// run: hiding from inside the state change would race the window manager,
// which is still iconifying the window.
//
// Wayland tells no program that its window was minimized (ReportsOfThisDisplay
// says so for the policy): there the window never hides into the tray by
// itself, and a restore always shows the window and asks for it to be
// activated.
class MinimizeToTray : public QObject, public frontend::WindowInTray {
    Q_OBJECT

public:
    // Whether the display server the application runs on tells of a minimize.
    static frontend::TrayPlacement::MinimizeReports ReportsOfThisDisplay();

    // Watches the window's state changes and the tray, and attaches itself
    // to the policy; the window, the tray and the policy must outlive this.
    MinimizeToTray(QWidget& window, platform::Tray& tray, frontend::MinimizeToTray& policy);

    // frontend::WindowInTray on the Qt window.
    frontend::TrayPlacement::Icon trayIcon() const override;
    void ShowWindow() override;
    void ShowMinimized() override;
    void HideWindow() override;
    void RestoreWindow(bool neverShown) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Before the window's first map: a window manager that starts with the
    // program may lose it, and the guard asks again.
    void guardTheFirstMap();

    QWidget& window_;
    platform::Tray& tray_;
    frontend::MinimizeToTray& policy_;
    bool mapGuarded_ = false;
};

}  // namespace zelvar::ui
