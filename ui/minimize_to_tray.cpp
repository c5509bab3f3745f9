#include "ui/minimize_to_tray.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include "platform/x11_initial_state.h"
#include "platform/x11_map_guard.h"

namespace zelvar::ui {

namespace {

using Action = core::TrayPlacement::Action;
using Icon = core::TrayPlacement::Icon;

MinimizeToTray::MinimizeReports reportsOfThisDisplay() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"))
               ? MinimizeToTray::MinimizeReports::NotTold
               : MinimizeToTray::MinimizeReports::Told;
}

}  // namespace

MinimizeToTray::MinimizeToTray(QWidget& window, platform::Tray& tray)
    : MinimizeToTray(window, tray, reportsOfThisDisplay()) {}

MinimizeToTray::MinimizeToTray(QWidget& window, platform::Tray& tray, MinimizeReports reports)
    : QObject(&window), window_(window), tray_(tray), placement_(reports) {
    window_.installEventFilter(this);
    connect(&tray_, &platform::Tray::availabilityChanged, this, &MinimizeToTray::trayChanged);
}

void MinimizeToTray::startMinimized() {
    placement_.startMinimized();
}

void MinimizeToTray::showAtStart() {
    // The native window is made a moment before its first map, so that the
    // guard watches that map too: a window manager that starts with the
    // program may lose it.
    window_.winId();
    new platform::X11MapGuard(*window_.windowHandle());
    carryOut(placement_.atStart(icon()));
}

bool MinimizeToTray::isMinimized() const {
    return placement_.isMinimized();
}

void MinimizeToTray::restore() {
    carryOut(placement_.restore());
}

bool MinimizeToTray::eventFilter(QObject* watched, QEvent* event) {
    // Only a window on the screen: of a hidden one the window manager may
    // say anything (Withdrawn, no state at all), and it stays hidden.
    if (watched == &window_ && event->type() == QEvent::WindowStateChange && window_.isVisible()) {
        if (window_.isMinimized()) {
            placement_.minimizedByWindowSystem();
            // Hiding from inside the state change would race the window
            // manager, which is still iconifying the window; so it waits for
            // the event loop.
            QMetaObject::invokeMethod(this, &MinimizeToTray::settleMinimize, Qt::QueuedConnection);
        } else {
            placement_.normalByWindowSystem();
        }
    }
    if (watched == &window_ && event->type() == QEvent::Show && !event->spontaneous()) {
        placement_.shownElsewhere(window_.isMinimized());
    }
    return QObject::eventFilter(watched, event);
}

Icon MinimizeToTray::icon() const {
    if (tray_.isIconShown()) {
        return Icon::Shown;
    }
    return tray_.isIconAwaited() ? Icon::Awaited : Icon::Absent;
}

void MinimizeToTray::settleMinimize() {
    carryOut(placement_.settleMinimize(icon()));
}

void MinimizeToTray::trayChanged() {
    carryOut(placement_.trayChanged(icon()));
}

void MinimizeToTray::carryOut(Action action) {
    QWindow* const handle = window_.windowHandle();
    const bool mappedAgain = handle != nullptr && window_.isHidden();
    switch (action) {
        case Action::Nothing:
            return;
        case Action::Show:
            window_.show();
            return;
        case Action::ShowMinimized:
            // Mapped again from the withdrawn state, the window manager reads
            // the initial state of the hints: after a restore they say
            // "normal", and the window would come back on the screen rather
            // than on the taskbar.
            if (mappedAgain) {
                platform::setInitialState(*handle, platform::InitialState::Iconic);
            }
            window_.showMinimized();
            return;
        case Action::Hide:
            window_.hide();
            return;
        case Action::Restore:
            // Mapped again from the withdrawn state: the hints must not say
            // "iconic" any more when the window manager reads them.
            if (mappedAgain) {
                platform::setInitialState(*handle, platform::InitialState::Normal);
            }
            window_.showNormal();
            window_.raise();
            // The window keeps its focus widget while hidden; Qt gives the
            // focus back to it when the window manager grants the activation.
            window_.activateWindow();
            return;
    }
}

}  // namespace zelvar::ui
