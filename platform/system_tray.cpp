#include "platform/system_tray.h"

#include <utility>

namespace zelvar::platform {

SystemTray::SystemTray(QObject* parent)
    : SystemTray(&QSystemTrayIcon::isSystemTrayAvailable, parent) {}

SystemTray::SystemTray(AvailabilityProbe probe, QObject* parent)
    : Tray(parent), probe_(std::move(probe)), icon_(this), poll_(this) {
    available_ = probe_();
    connect(&icon_, &QSystemTrayIcon::activated, this, &SystemTray::onActivated);
    poll_.setInterval(kPollInterval);
    connect(&poll_, &QTimer::timeout, this, &SystemTray::checkAvailability);
    poll_.start();
}

SystemTray::~SystemTray() {
    icon_.hide();
}

void SystemTray::setIcon(const QIcon& icon) {
    icon_.setIcon(icon);
}

void SystemTray::setToolTip(const QString& text) {
    icon_.setToolTip(text);
}

void SystemTray::setContextMenu(QMenu* menu) {
    icon_.setContextMenu(menu);
}

void SystemTray::show() {
    wanted_ = true;
    // Without a host QSystemTrayIcon would only note the wish and never try
    // again; the icon is shown once checkAvailability finds one.
    if (available_) {
        icon_.show();
    }
}

void SystemTray::hide() {
    wanted_ = false;
    icon_.hide();
}

void SystemTray::showMessage(const QString& title, const QString& text) {
    icon_.showMessage(title, text);
}

void SystemTray::checkAvailability() {
    const bool available = probe_();
    if (available == available_) {
        return;
    }
    available_ = available;
    if (wanted_) {
        // Hiding drops whatever QSystemTrayIcon kept of the old host, so that
        // showing docks into the new one afresh.
        icon_.hide();
        if (available_) {
            icon_.show();
        }
    }
    emit availabilityChanged(available_);
}

void SystemTray::onActivated(QSystemTrayIcon::ActivationReason reason) {
    // The context menu opens by itself on the right button; a single click
    // and the middle button mean nothing to the program.
    if (reason == QSystemTrayIcon::DoubleClick) {
        emit doubleClicked();
    }
}

}  // namespace zelvar::platform
