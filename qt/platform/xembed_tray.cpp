#include "qt/platform/xembed_tray.h"

#include <utility>

namespace zelvar::platform {

XEmbedTray::XEmbedTray(QObject* parent)
    : XEmbedTray(&QSystemTrayIcon::isSystemTrayAvailable, parent) {}

XEmbedTray::XEmbedTray(AvailabilityProbe probe, QObject* parent)
    : Tray(parent), probe_(std::move(probe)), icon_(this), poll_(this) {
    available_ = probe_();
    connect(&icon_, &QSystemTrayIcon::activated, this, &XEmbedTray::onActivated);
    poll_.setInterval(kPollInterval);
    connect(&poll_, &QTimer::timeout, this, &XEmbedTray::checkAvailability);
    poll_.start();
}

XEmbedTray::~XEmbedTray() {
    icon_.hide();
}

void XEmbedTray::setIcon(const QIcon& icon) {
    icon_.setIcon(icon);
}

void XEmbedTray::setToolTip(const QString& text) {
    icon_.setToolTip(text);
}

void XEmbedTray::setContextMenu(QMenu* menu) {
    icon_.setContextMenu(menu);
}

void XEmbedTray::show() {
    wanted_ = true;
    // Without a host QSystemTrayIcon would only note the wish and never try
    // again; the icon is shown once checkAvailability finds one.
    if (available_) {
        icon_.show();
    }
}

void XEmbedTray::showMessage(const QString& title, const QString& text) {
    icon_.showMessage(title, text);
}

void XEmbedTray::hide() {
    wanted_ = false;
    icon_.hide();
}

void XEmbedTray::checkAvailability() {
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

void XEmbedTray::onActivated(QSystemTrayIcon::ActivationReason reason) {
    // The context menu opens by itself on the right button; a single click
    // and the middle button mean nothing to the program.
    if (reason == QSystemTrayIcon::DoubleClick) {
        emit activated();
    }
}

}  // namespace zelvar::platform
