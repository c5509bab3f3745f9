#pragma once

#include <chrono>
#include <functional>

#include <QSystemTrayIcon>
#include <QTimer>

#include "platform/tray.h"

namespace zelvar::platform {

// The tray over QSystemTrayIcon.
//
// QSystemTrayIcon looks for a tray host only when it is shown and gives no
// signal when one appears later (a panel started after the program, a panel
// restarted). So the availability is polled with the public
// QSystemTrayIcon::isSystemTrayAvailable() on a slow timer, and the icon is
// shown again when a host appears. Polling was chosen over watching the
// _NET_SYSTEM_TRAY_S0 selection or the StatusNotifierWatcher name because it
// asks exactly the question QSystemTrayIcon itself asks for both kinds of
// host, with public API only: the selection is reachable only through the xcb
// plugin's private native interface or a second X connection, and Qt decides
// once per run whether to use a StatusNotifierWatcher, so watching that name
// would report hosts that QSystemTrayIcon would not use. Once a host is found
// Qt remembers it, so a poll costs one X round trip only while none is there.
class SystemTray : public Tray {
    Q_OBJECT

public:
    using AvailabilityProbe = std::function<bool()>;

    static constexpr std::chrono::milliseconds kPollInterval{2000};

    explicit SystemTray(QObject* parent = nullptr);
    // A probe other than QSystemTrayIcon::isSystemTrayAvailable, for tests.
    explicit SystemTray(AvailabilityProbe probe, QObject* parent = nullptr);
    ~SystemTray() override;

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
