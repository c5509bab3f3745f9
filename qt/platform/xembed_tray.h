#pragma once

#include <chrono>
#include <functional>

#include <QSystemTrayIcon>
#include <QTimer>

#include "qt/platform/tray.h"

namespace zelvar::platform {

// The tray over QSystemTrayIcon, for XEmbed trays (the system tray protocol
// of X11: trayer, older panels).
//
// QSystemTrayIcon looks for a tray host only when it is shown and gives no
// signal when one appears later (a panel started after the program, a panel
// restarted). So the availability is polled with the public
// QSystemTrayIcon::isSystemTrayAvailable() on a slow timer, and the icon is
// shown again when a host appears. Polling was chosen over watching the
// _NET_SYSTEM_TRAY_S0 selection because it asks exactly the question
// QSystemTrayIcon itself asks, with public API only: the selection is
// reachable only through the xcb plugin's private native interface or a
// second X connection. Once a host is found Qt remembers it, so a poll costs
// one X round trip only while none is there.
//
// Qt decides once per process, when the first QSystemTrayIcon is made,
// whether its icons talk StatusNotifierItem instead; SystemTray makes this
// only while no StatusNotifier host is on the session bus, so that the
// decision comes out as XEmbed.
class XEmbedTray : public Tray {
    Q_OBJECT

public:
    using AvailabilityProbe = std::function<bool()>;

    static constexpr std::chrono::milliseconds kPollInterval{2000};

    explicit XEmbedTray(QObject* parent = nullptr);
    // A probe other than QSystemTrayIcon::isSystemTrayAvailable, for tests.
    explicit XEmbedTray(AvailabilityProbe probe, QObject* parent = nullptr);
    ~XEmbedTray() override;

    void setIcon(const QIcon& icon) override;
    void setToolTip(const QString& text) override;
    void setContextMenu(QMenu* menu) override;
    void show() override;
    void hide() override;
    bool isAvailable() const override { return available_; }
    bool isIconShown() const override { return wanted_ && available_; }
    void showMessage(const QString& title, const QString& text) override;

    // One poll: asks whether a tray host is there and follows a change. The
    // poll timer calls it; tests call it directly.
    void checkAvailability();

private:
    void onActivated(QSystemTrayIcon::ActivationReason reason);

    AvailabilityProbe probe_;
    QSystemTrayIcon icon_;
    QTimer poll_;
    bool wanted_ = false;
    bool available_ = false;
};

}  // namespace zelvar::platform
