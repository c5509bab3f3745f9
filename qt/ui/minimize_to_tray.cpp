#include "qt/ui/minimize_to_tray.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <utility>

#include "qt/platform/x11_initial_state.h"
#include "qt/platform/x11_map_guard.h"

namespace zelvar::ui {

using Icon = frontend::TrayPlacement::Icon;

frontend::TrayPlacement::MinimizeReports MinimizeToTray::ReportsOfThisDisplay() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"))
               ? frontend::TrayPlacement::MinimizeReports::NotTold
               : frontend::TrayPlacement::MinimizeReports::Told;
}

MinimizeToTray::MinimizeToTray(QWidget& window, platform::Tray& tray,
                               frontend::MinimizeToTray& policy)
    : QObject(&window), window_(window), tray_(tray), policy_(policy) {
    policy_.attach(*this);
    window_.installEventFilter(this);
    connect(&tray_, &platform::Tray::availabilityChanged, this, [this] { policy_.trayChanged(); });
}

Icon MinimizeToTray::trayIcon() const {
    if (tray_.isIconShown()) {
        return Icon::Shown;
    }
    return tray_.isIconAwaited() ? Icon::Awaited : Icon::Absent;
}

bool MinimizeToTray::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::WindowStateChange && window_.isVisible()) {
        if (window_.isMinimized()) {
            policy_.minimizedByWindowSystem();
            QMetaObject::invokeMethod(
                this, [this] { policy_.settleMinimize(window_.isMinimized()); },
                Qt::QueuedConnection);
        } else {
            policy_.normalByWindowSystem();
        }
    }
    if (watched == &window_ && event->type() == QEvent::Show && !event->spontaneous()) {
        policy_.shownElsewhere(window_.isMinimized());
    }
    return QObject::eventFilter(watched, event);
}

void MinimizeToTray::guardTheFirstMap() {
    if (std::exchange(mapGuarded_, true)) {
        return;
    }
    // The native window is made a moment before its first map, so that the
    // guard watches that map too.
    window_.winId();
    new platform::X11MapGuard(*window_.windowHandle());
}

void MinimizeToTray::ShowWindow() {
    guardTheFirstMap();
    window_.show();
}

void MinimizeToTray::ShowMinimized() {
    guardTheFirstMap();
    // Mapped again from the withdrawn state, the window manager reads the
    // initial state of the hints: after a restore they say "normal", and
    // the window would come back on the screen rather than on the taskbar.
    QWindow* const handle = window_.windowHandle();
    if (handle != nullptr && window_.isHidden()) {
        platform::setInitialState(*handle, platform::InitialState::Iconic);
    }
    window_.showMinimized();
}

void MinimizeToTray::HideWindow() {
    window_.hide();
}

void MinimizeToTray::RestoreWindow(bool /*neverShown*/) {
    guardTheFirstMap();
    // Mapped again from the withdrawn state: the hints must not say
    // "iconic" any more when the window manager reads them.
    QWindow* const handle = window_.windowHandle();
    if (handle != nullptr && window_.isHidden()) {
        platform::setInitialState(*handle, platform::InitialState::Normal);
    }
    window_.showNormal();
    window_.raise();
    // The window keeps its focus widget while hidden; Qt gives the focus
    // back to it when the window manager grants the activation.
    window_.activateWindow();
}

}  // namespace zelvar::ui
