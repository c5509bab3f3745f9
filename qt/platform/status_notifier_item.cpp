/*
 * Holds the tray icon's picture and tooltip for a host to read over D-Bus, and turns the host's
 * clicks into Qt signals. The setters store before they emit, because the change signals carry no
 * value and the host has to read the property again.
 */
#include "qt/platform/status_notifier_item.h"

#include <QGuiApplication>

namespace zelvar::platform {

StatusNotifierItem::StatusNotifierItem(const QString& menuPath, QObject* parent)
    : QObject(parent), menuPath_(menuPath) {}

void StatusNotifierItem::setIcon(const QIcon& icon) {
    iconPixmap_ = toDBusImages(icon);
    if (announced_) {
        emit NewIcon();
    }
}

void StatusNotifierItem::setToolTip(const QString& text) {
    // An unchanged text sends no signal; setIcon() makes no such comparison.
    if (toolTip_ == text) {
        return;
    }
    toolTip_ = text;
    if (announced_) {
        emit NewToolTip();
    }
}

QString StatusNotifierItem::id() const {
    return QCoreApplication::applicationName();
}

QString StatusNotifierItem::title() const {
    return QGuiApplication::applicationDisplayName();
}

void StatusNotifierItem::ContextMenu(int x, int y) {
    emit contextMenuRequested(QPoint(x, y));
}

void StatusNotifierItem::Activate(int /*x*/, int /*y*/) {
    emit activated();
}

void StatusNotifierItem::SecondaryActivate(int /*x*/, int /*y*/) {}

void StatusNotifierItem::Scroll(int /*delta*/, const QString& /*orientation*/) {}

}  // namespace zelvar::platform
