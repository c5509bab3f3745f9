/*
 * Keeps a single icon in whichever of two trays can take it. The setters store each value and pass
 * it to the trays that exist, so a tray made later can be brought up to date. A change in either
 * tray ends in trayChanged, which makes the XEmbed tray if it is due, lets follow move the icon
 * and then signals only if the combined state differs from told_.
 */
#include "qt/platform/system_tray.h"

#include <QMenu>
#include <utility>

#include "qt/platform/status_notifier_tray.h"
#include "qt/platform/xembed_tray.h"

namespace zelvar::platform {

SystemTray::SystemTray(QObject* parent)
    : SystemTray(
          std::make_unique<StatusNotifierTray>(),
          [this] { return static_cast<const StatusNotifierTray&>(*statusNotifier_).hostPresent(); },
          [] { return std::make_unique<XEmbedTray>(); }, parent) {}

SystemTray::SystemTray(std::unique_ptr<Tray> statusNotifier, HostPresence statusNotifierHost,
                       TrayMaker makeXEmbed, QObject* parent)
    : Tray(parent),
      statusNotifier_(std::move(statusNotifier)),
      statusNotifierHost_(std::move(statusNotifierHost)),
      makeXEmbed_(std::move(makeXEmbed)) {
    connect(statusNotifier_.get(), &Tray::availabilityChanged, this, &SystemTray::trayChanged);
    connect(statusNotifier_.get(), &Tray::activated, this, &Tray::activated);
    makeXEmbedOnceNeeded();
    // Recorded without a signal: nobody can be connected to this object yet.
    told_ = state();
}

SystemTray::~SystemTray() = default;

void SystemTray::setIcon(const QIcon& icon) {
    icon_ = icon;
    statusNotifier_->setIcon(icon);
    if (xembed_) {
        xembed_->setIcon(icon);
    }
}

void SystemTray::setToolTip(const QString& text) {
    toolTip_ = text;
    statusNotifier_->setToolTip(text);
    if (xembed_) {
        xembed_->setToolTip(text);
    }
}

void SystemTray::setContextMenu(QMenu* menu) {
    // Held in a QPointer, so a menu deleted before the XEmbed tray is made reaches that tray as
    // nullptr.
    menu_ = menu;
    statusNotifier_->setContextMenu(menu);
    if (xembed_) {
        xembed_->setContextMenu(menu);
    }
}

void SystemTray::show() {
    wanted_ = true;
    follow();
    // The caller knows what it asked for; later changes are told from here.
    told_ = state();
}

void SystemTray::hide() {
    wanted_ = false;
    follow();
    // The caller knows what it asked for; later changes are told from here.
    told_ = state();
}

void SystemTray::showMessage(const QString& title, const QString& text) {
    // Without a tray that has the icon the message is dropped, not kept for later.
    if (showing_ != nullptr) {
        showing_->showMessage(title, text);
    }
}

bool SystemTray::isAvailable() const {
    return statusNotifier_->isAvailable() || (xembed_ && xembed_->isAvailable());
}

bool SystemTray::isIconShown() const {
    return showing_ != nullptr && showing_->isIconShown();
}

bool SystemTray::isIconAwaited() const {
    return showing_ != nullptr && showing_->isIconAwaited();
}

void SystemTray::trayChanged() {
    makeXEmbedOnceNeeded();
    follow();
    // Compares all three parts: an icon that goes from awaited to shown is told although available
    // stays true. The signal carries only that one flag, so listeners ask for the rest. told_ is
    // set first, so that a slot which leads back here compares with the newest state.
    if (state() != told_) {
        told_ = state();
        emit availabilityChanged(told_.available);
    }
}

void SystemTray::makeXEmbedOnceNeeded() {
    if (xembed_ || statusNotifierHost_()) {
        return;
    }
    xembed_ = makeXEmbed_();
    xembed_->setIcon(icon_);
    xembed_->setToolTip(toolTip_);
    xembed_->setContextMenu(menu_);
    // Nothing is heard from the new tray before this, but both callers read its state right after
    // the return.
    connect(xembed_.get(), &Tray::availabilityChanged, this, &SystemTray::trayChanged);
    connect(xembed_.get(), &Tray::activated, this, &Tray::activated);
}

Tray* SystemTray::chosen() const {
    if (statusNotifier_->isAvailable()) {
        return statusNotifier_.get();
    }
    if (xembed_ && xembed_->isAvailable()) {
        return xembed_.get();
    }
    return nullptr;
}

void SystemTray::follow() {
    Tray* const target = wanted_ ? chosen() : nullptr;
    // An unchanged target is left alone, so a repeated show() does not take the icon out and put
    // it back.
    if (target == showing_) {
        return;
    }
    // Out of the old tray first, so that the icon is never in both.
    if (showing_ != nullptr) {
        showing_->hide();
    }
    showing_ = target;
    if (showing_ != nullptr) {
        showing_->show();
    }
}

}  // namespace zelvar::platform
