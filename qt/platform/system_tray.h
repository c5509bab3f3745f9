#pragma once

#include <functional>
#include <memory>

#include <QIcon>
#include <QPointer>
#include <QString>

#include "qt/platform/tray.h"

namespace zelvar::platform {

// The notification area, whichever protocol the desktop's tray speaks: a
// StatusNotifierItem on the session bus where a StatusNotifier host is there
// (KDE Plasma, waybar, GNOME's AppIndicator extension, on X11 and Wayland),
// otherwise QSystemTrayIcon's XEmbed icon (trayer and older X11 panels).
// Both are followed for the whole run, so the icon moves to whichever tray
// appears, and leaves for the other one when its tray goes.
//
// The StatusNotifier host wins when both are there, as it does in Qt. The
// XEmbed tray is made only once no StatusNotifier host is on the bus, also
// none that refused the item: Qt decides once per process, when the first
// QSystemTrayIcon is made, whether its icons talk StatusNotifierItem
// instead, and made then it decides for XEmbed. Made while a host is there,
// the "XEmbed" icon would go to that host, which does not take it, and a
// window hidden into it could not be found again.
class SystemTray : public Tray {
    Q_OBJECT

public:
    using TrayMaker = std::function<std::unique_ptr<Tray>()>;
    using HostPresence = std::function<bool()>;

    // The desktop's trays: StatusNotifierTray and XEmbedTray.
    explicit SystemTray(QObject* parent = nullptr);
    // Other trays, for tests. statusNotifierHost tells whether a
    // StatusNotifier host is on the bus (statusNotifier's availabilityChanged
    // tells when that changes); makeXEmbed is called at most once.
    SystemTray(std::unique_ptr<Tray> statusNotifier, HostPresence statusNotifierHost,
               TrayMaker makeXEmbed, QObject* parent = nullptr);
    ~SystemTray() override;

    void setIcon(const QIcon& icon) override;
    void setToolTip(const QString& text) override;
    void setContextMenu(QMenu* menu) override;
    void show() override;
    void hide() override;
    bool isAvailable() const override;
    bool isIconShown() const override;
    bool isIconAwaited() const override;
    void showMessage(const QString& title, const QString& text) override;

    // The tray that has the icon now, or nullptr.
    const Tray* showingTray() const { return showing_; }

private:
    void trayChanged();
    void makeXEmbedOnceNeeded();
    Tray* chosen() const;
    void follow();

    std::unique_ptr<Tray> statusNotifier_;
    HostPresence statusNotifierHost_;
    TrayMaker makeXEmbed_;
    std::unique_ptr<Tray> xembed_;
    Tray* showing_ = nullptr;
    QIcon icon_;
    QString toolTip_;
    QPointer<QMenu> menu_;
    // What availabilityChanged tells of.
    struct State {
        bool available;
        bool shown;
        bool awaited;
        bool operator==(const State&) const = default;
    };
    State state() const { return {isAvailable(), isIconShown(), isIconAwaited()}; }

    bool wanted_ = false;
    State told_{};
};

}  // namespace zelvar::platform
