#include "ui/minimize_to_tray.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include "platform/x11_initial_state.h"

namespace zelvar::ui {

namespace {

MinimizeToTray::MinimizeReports reportsOfThisDisplay() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"))
               ? MinimizeToTray::MinimizeReports::NotTold
               : MinimizeToTray::MinimizeReports::Told;
}

}  // namespace

MinimizeToTray::MinimizeToTray(QWidget& window, platform::Tray& tray)
    : MinimizeToTray(window, tray, reportsOfThisDisplay()) {}

MinimizeToTray::MinimizeToTray(QWidget& window, platform::Tray& tray, MinimizeReports reports)
    : QObject(&window), window_(window), tray_(tray), reports_(reports) {
    window_.installEventFilter(this);
    connect(&tray_, &platform::Tray::availabilityChanged, this,
            &MinimizeToTray::trayAvailabilityChanged);
}

void MinimizeToTray::startMinimized() {
    notShownYet_ = true;
}

void MinimizeToTray::showAtStart() {
    if (!isMinimized()) {
        window_.show();
    } else if (!tray_.isIconShown()) {
        notShownYet_ = false;
        window_.showMinimized();
    }
}

bool MinimizeToTray::isMinimized() const {
    return notShownYet_ || window_.isMinimized();
}

void MinimizeToTray::restore() {
    if (!isMinimized() && reports_ == MinimizeReports::Told) {
        return;
    }
    notShownYet_ = false;
    if (QWindow* handle = window_.windowHandle(); handle != nullptr && window_.isHidden()) {
        // Mapped again from the withdrawn state: the hints must not say
        // "iconic" any more when the window manager reads them.
        platform::setNormalInitialState(*handle);
    }
    window_.showNormal();
    window_.raise();
    // The window keeps its focus widget while hidden; Qt gives the focus back
    // to it when the window manager grants the activation.
    window_.activateWindow();
}

bool MinimizeToTray::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::WindowStateChange &&
        window_.isMinimized()) {
        // Hiding from inside the state change would race the window manager,
        // which is still iconifying the window; so it waits for the event loop.
        QMetaObject::invokeMethod(this, &MinimizeToTray::hideIfMinimized, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void MinimizeToTray::hideIfMinimized() {
    // Restored in the meantime, or the tray went away: stays as it is.
    if (window_.isMinimized() && window_.isVisible() && tray_.isIconShown()) {
        window_.hide();
    }
}

void MinimizeToTray::trayAvailabilityChanged() {
    if (tray_.isIconShown()) {
        // A tray that comes late (a panel started after the program) takes a
        // window that waited minimized on the taskbar, as a minimize would
        // have done had the tray been there: a start in the tray ends up in
        // the tray.
        hideIfMinimized();
    } else if (isMinimized() && window_.isHidden()) {
        // Without the icon a window hidden in the tray, or never shown after
        // a start in the tray, could not be found again.
        notShownYet_ = false;
        window_.showMinimized();
    }
}

}  // namespace zelvar::ui
