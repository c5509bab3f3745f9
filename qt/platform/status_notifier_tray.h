#pragma once

#include <chrono>

#include <QDBusConnection>
#include <QSet>
#include <QString>
#include <QTimer>

#include "qt/platform/tray.h"

class QDBusMessage;
class QDBusPendingCall;
class QDBusServiceWatcher;

namespace zelvar::platform {

class BusObjects;
class DBusMenu;
class StatusNotifierItem;

// The tray as a StatusNotifierItem on the session bus, for the trays of
// today's desktops (KDE Plasma, waybar, GNOME's AppIndicator extension),
// on X11 and on Wayland alike.
//
// QSystemTrayIcon also speaks this protocol, but it looks for a
// StatusNotifierWatcher only once per process and turns the host's Activate
// into a single click: a panel that starts after the program (as panels
// often do at login) never gets the icon, and a click on the icon cannot be
// told from the single click that means nothing elsewhere. So the item is
// made here, over QtDBus: the watcher's name is followed for the whole run,
// the item registers with every watcher that comes, and Activate is the
// program's restore.
//
// A host is there while org.kde.StatusNotifierWatcher is on the bus and says
// that a host has registered with it. A watcher that refuses the item counts
// as no host until it comes again; availabilityChanged also tells when such a
// host comes or goes, since hostPresent() changes then.
//
// The icon counts as shown only once a host has read its picture, and as long
// as one that did is on the bus: a watcher may say that a host is registered
// while none is (KDE's kded5 keeps saying so after plasmashell has gone, and
// before it has started), and a window hidden into such a tray could not be
// found again. Until a host reads it, for at most kShowTimeout after the
// registration, the icon is awaited.
class StatusNotifierTray : public Tray {
    Q_OBJECT

public:
    static constexpr const char* kItemPath = "/StatusNotifierItem";
    static constexpr const char* kMenuPath = "/MenuBar";
    // How long the start waits for the watcher's first answer: the start in
    // the tray must know whether the icon can be shown.
    static constexpr std::chrono::milliseconds kFirstAnswerTimeout{2000};
    // How long a registered icon waits for a host to read its picture.
    static constexpr std::chrono::milliseconds kShowTimeout{3000};

    // On the session bus.
    explicit StatusNotifierTray(QObject* parent = nullptr);
    explicit StatusNotifierTray(const QDBusConnection& bus, QObject* parent = nullptr);
    ~StatusNotifierTray() override;
    StatusNotifierTray(const StatusNotifierTray&) = delete;
    StatusNotifierTray& operator=(const StatusNotifierTray&) = delete;

    void setIcon(const QIcon& icon) override;
    void setToolTip(const QString& text) override;
    void setContextMenu(QMenu* menu) override;
    void show() override;
    void hide() override;
    bool isAvailable() const override { return hostPresent_ && !refused_; }
    bool isIconShown() const override;
    bool isIconAwaited() const override;
    // A StatusNotifierItem carries no balloons: its hosts show the desktop's
    // notifications instead, as Qt's own StatusNotifier icon does.
    void showMessage(const QString& title, const QString& text) override;

    // Whether a StatusNotifier host is on the bus, whether or not its
    // watcher took the item: the question Qt asks when it decides once per
    // process whether QSystemTrayIcon speaks StatusNotifierItem.
    bool hostPresent() const { return hostPresent_; }

    // The well-known name the item is registered under, as the protocol
    // suggests: the watcher forgets the item when the name goes.

private slots:
    // The watcher's signals that a host came or went.
    void hostsChanged();

private:
    void watcherOwnerChanged(const QString& newOwner);
    QDBusMessage hostQuestion() const;
    void askAboutHosts();
    void setHostPresent(bool present);
    void setRefused();
    // Registers or drops the item as the wish and the host say.
    void follow();
    void registerWithWatcher();
    void pictureRead(const QString& reader);
    void readerGone(const QString& reader);
    void awaitOver();
    // What availabilityChanged tells of.
    struct State {
        bool available;
        bool hostPresent;
        bool shown;
        bool awaited;
        bool operator==(const State&) const = default;
    };
    State state() const { return {isAvailable(), hostPresent_, isIconShown(), isIconAwaited()}; }
    void changed(State before);
    void openMenu(QPoint position);

    QDBusConnection bus_;
    const QString serviceName_;
    StatusNotifierItem* item_;
    DBusMenu* menu_;
    BusObjects* objects_;
    QDBusServiceWatcher* watcher_ = nullptr;
    // The hosts that have read the picture, by unique name, while they are
    // on the bus.
    QSet<QString> readers_;
    QDBusServiceWatcher* readerWatcher_ = nullptr;
    QTimer showTimeout_;
    bool awaitOver_ = false;
    bool wanted_ = false;
    bool hostPresent_ = false;
    bool refused_ = false;
    bool nameOwned_ = false;
    bool registered_ = false;
    // Counts the watchers seen, so that a late answer of a watcher that has
    // gone is ignored.
    unsigned watcherGeneration_ = 0;
};

}  // namespace zelvar::platform
