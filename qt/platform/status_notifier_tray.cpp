/*
 * Keeps the program's icon registered with whichever StatusNotifier watcher is on the bus, and
 * tracks whether a host really shows it. Bus events, the timer, show() and hide() set a few flags,
 * and follow() brings the bus name and the registration in line with them. An event handler takes
 * state() before it touches a flag and hands it to changed(), which runs follow() and reports a
 * difference. follow() can come back to itself through setRefused(), so the flags must be right
 * before it is called.
 */
#include "qt/platform/status_notifier_tray.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QMenu>

#include "qt/platform/bus_objects.h"
#include "qt/platform/dbus_menu.h"
#include "qt/platform/status_notifier_item.h"

namespace zelvar::platform {

namespace {

const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString kWatcherInterface = QStringLiteral("org.kde.StatusNotifierWatcher");

QString uniqueServiceName() {
    // The counter keeps two trays of one process apart: process 4321 gets names ending in
    // "-4321-1" and "-4321-2".
    static int instances = 0;
    return QStringLiteral("org.kde.StatusNotifierItem-%1-%2")
        .arg(QCoreApplication::applicationPid())
        .arg(++instances);
}

bool saysAHostIsThere(const QDBusMessage& reply) {
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
           reply.arguments().constFirst().value<QDBusVariant>().variant().toBool();
}

// Calls then on the reply, unless the watcher has changed in the meantime.
template <typename Then>
void onReply(QObject* context, const QDBusPendingCall& call, const unsigned& generation,
             Then then) {
    // generation is captured twice: by reference for its value when the reply comes, and as asked
    // for its value now. It must therefore live as long as context; here it is a member of the
    // tray. If it was 3 at the call and is 4 at the reply, the reply is dropped.
    auto* watcher = new QDBusPendingCallWatcher(call, context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [watcher, &generation, asked = generation, then] {
                         watcher->deleteLater();
                         if (generation == asked) {
                             then(watcher->reply());
                         }
                     });
}

}  // namespace

StatusNotifierTray::StatusNotifierTray(QObject* parent)
    : StatusNotifierTray(QDBusConnection::sessionBus(), parent) {}

StatusNotifierTray::StatusNotifierTray(const QDBusConnection& bus, QObject* parent)
    : Tray(parent),
      bus_(bus),
      serviceName_(uniqueServiceName()),
      item_(new StatusNotifierItem(QString::fromLatin1(kMenuPath), this)),
      menu_(new DBusMenu(this)),
      objects_(new BusObjects(this)) {
    connect(item_, &StatusNotifierItem::activated, this, &Tray::activated);
    connect(item_, &StatusNotifierItem::contextMenuRequested, this, &StatusNotifierTray::openMenu);
    showTimeout_.setSingleShot(true);
    showTimeout_.setInterval(kShowTimeout);
    connect(&showTimeout_, &QTimer::timeout, this, &StatusNotifierTray::awaitOver);
    // Without a bus hostPresent_ stays false, so follow() never tries to register and the watcher
    // pointers, still null, are not used.
    if (!bus_.isConnected()) {
        return;
    }
    registerStatusNotifierTypes();
    registerDBusMenuTypes();
    // Served by the program itself, which answers only the calls that ask
    // for an answer (BusObjects).
    objects_->add(QString::fromLatin1(kItemPath), item_);
    // A host that shows the icon reads its picture; a watcher alone (KDE's
    // kded5 without plasmashell) never does. Read in the middle of the bus's
    // dispatch of a message: the window may go into the tray because of it,
    // once that is over.
    objects_->watchRead(QString::fromLatin1(kItemPath), QStringLiteral("IconPixmap"),
                        [this](const QString& reader) {
                            QMetaObject::invokeMethod(
                                this, [this, reader] { pictureRead(reader); },
                                Qt::QueuedConnection);
                        });
    objects_->add(QString::fromLatin1(kMenuPath), menu_);
    objects_->relay(item_, &StatusNotifierItem::NewTitle, "NewTitle");
    objects_->relay(item_, &StatusNotifierItem::NewIcon, "NewIcon");
    objects_->relay(item_, &StatusNotifierItem::NewToolTip, "NewToolTip");
    objects_->relay(item_, &StatusNotifierItem::NewStatus, "NewStatus");
    objects_->relay(menu_, &DBusMenu::ItemsPropertiesUpdated, "ItemsPropertiesUpdated");
    objects_->relay(menu_, &DBusMenu::LayoutUpdated, "LayoutUpdated");
    objects_->relay(menu_, &DBusMenu::ItemActivationRequested, "ItemActivationRequested");
    objects_->registerOn(bus_);

    // Watched before the first question, so that no change is missed.
    watcher_ = new QDBusServiceWatcher(kWatcherService, bus_,
                                       QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher_, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) {
                watcherOwnerChanged(newOwner);
            });
    readerWatcher_ =
        new QDBusServiceWatcher(QString(), bus_, QDBusServiceWatcher::WatchForUnregistration, this);
    connect(readerWatcher_, &QDBusServiceWatcher::serviceUnregistered, this,
            &StatusNotifierTray::readerGone);
    // The signals only prompt a new question: when one host unregisters, another may still be
    // there.
    for (const char* signal : {"StatusNotifierHostRegistered", "StatusNotifierHostUnregistered"}) {
        bus_.connect(kWatcherService, kWatcherPath, kWatcherInterface, QString::fromLatin1(signal),
                     this, SLOT(hostsChanged()));
    }
    // Set directly rather than through setHostPresent(), as nobody can be connected to
    // availabilityChanged during construction.
    hostPresent_ = saysAHostIsThere(
        bus_.call(hostQuestion(), QDBus::Block, static_cast<int>(kFirstAnswerTimeout.count())));
}

StatusNotifierTray::~StatusNotifierTray() {
    if (bus_.isConnected()) {
        if (nameOwned_) {
            bus_.unregisterService(serviceName_);
        }
        objects_->unregister();
    }
}

void StatusNotifierTray::setIcon(const QIcon& icon) {
    item_->setIcon(icon);
}

void StatusNotifierTray::setToolTip(const QString& text) {
    item_->setToolTip(text);
}

void StatusNotifierTray::setContextMenu(QMenu* menu) {
    menu_->setMenu(menu);
}

void StatusNotifierTray::show() {
    wanted_ = true;
    follow();
}

void StatusNotifierTray::hide() {
    wanted_ = false;
    follow();
}

bool StatusNotifierTray::isIconShown() const {
    // registered_ alone is not enough, as it is already set when the registration is sent.
    return wanted_ && isAvailable() && registered_ && !readers_.isEmpty();
}

bool StatusNotifierTray::isIconAwaited() const {
    return wanted_ && isAvailable() && readers_.isEmpty() && !awaitOver_;
}

void StatusNotifierTray::pictureRead(const QString& reader) {
    if (readers_.contains(reader)) {
        return;
    }
    const State before = state();
    readers_.insert(reader);
    // Watched before the check below, so that a reader that leaves at any moment is noticed by one
    // or the other.
    readerWatcher_->addWatchedService(reader);
    // Gone between its read and now: never to be told again.
    if (!bus_.interface()->isServiceRegistered(reader).value()) {
        readerWatcher_->removeWatchedService(reader);
        readers_.remove(reader);
    }
    changed(before);
}

void StatusNotifierTray::readerGone(const QString& reader) {
    const State before = state();
    // The icon still counts as shown while another reader is left.
    readerWatcher_->removeWatchedService(reader);
    readers_.remove(reader);
    changed(before);
}

void StatusNotifierTray::awaitOver() {
    const State before = state();
    // The timer also runs out after a successful read. If the last reader goes one second after
    // the registration, the icon is awaited again for the remaining two; if it goes after ten, it
    // is not.
    awaitOver_ = true;
    changed(before);
}

void StatusNotifierTray::showMessage(const QString& title, const QString& text) {
    QDBusMessage notify = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // app_name, replaces_id, app_icon, summary, body, actions, hints and the
    // server's own timeout. Nobody waits for the answer: a desktop without a
    // notification server simply shows nothing.
    notify << QCoreApplication::applicationName() << 0U << QString() << title << text
           << QStringList() << QVariantMap() << -1;
    bus_.asyncCall(notify);
}

void StatusNotifierTray::hostsChanged() {
    askAboutHosts();
}

void StatusNotifierTray::watcherOwnerChanged(const QString& newOwner) {
    const State before = state();
    // Raised before anything is asked, so that replies still under way from the former watcher no
    // longer match.
    ++watcherGeneration_;
    // A new watcher knows nothing of the item, and may take it although the
    // one before refused it.
    registered_ = false;
    refused_ = false;
    if (newOwner.isEmpty()) {
        hostPresent_ = false;
    } else {
        // Until the reply comes hostPresent_ keeps its old value; if that was true, changed()
        // registers the item with the new watcher at once.
        askAboutHosts();
    }
    changed(before);
}

QDBusMessage StatusNotifierTray::hostQuestion() const {
    QDBusMessage question = QDBusMessage::createMethodCall(
        kWatcherService, kWatcherPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    question << kWatcherInterface << QStringLiteral("IsStatusNotifierHostRegistered");
    // A watcher that is not running is no host; it is not to be started.
    question.setAutoStartService(false);
    return question;
}

void StatusNotifierTray::askAboutHosts() {
    onReply(this, bus_.asyncCall(hostQuestion()), watcherGeneration_,
            [this](const QDBusMessage& reply) { setHostPresent(saysAHostIsThere(reply)); });
}

void StatusNotifierTray::setHostPresent(bool present) {
    const State before = state();
    hostPresent_ = present;
    changed(before);
}

void StatusNotifierTray::setRefused() {
    const State before = state();
    // Makes isAvailable() false, which keeps follow() from trying again until
    // watcherOwnerChanged() clears it.
    refused_ = true;
    changed(before);
}

void StatusNotifierTray::follow() {
    // When the icon is wanted but no host is there, neither branch runs: name and registration are
    // kept, and a host that comes back to the same watcher needs no new registration.
    if (wanted_ && isAvailable()) {
        if (!nameOwned_) {
            nameOwned_ = bus_.registerService(serviceName_);
            if (!nameOwned_) {
                // This runs follow() again through changed(). With refused_ set, that inner run
                // skips this branch, which ends the recursion, and it updates the item's announced
                // flag, so returning here loses nothing.
                setRefused();
                return;
            }
        }
        if (!registered_) {
            registerWithWatcher();
        }
    } else if (!wanted_ && nameOwned_) {
        // The watcher drops the item when its name leaves the bus.
        bus_.unregisterService(serviceName_);
        // Both are cleared so that the next show() takes the name and registers afresh.
        nameOwned_ = false;
        registered_ = false;
    }
    item_->setAnnounced(nameOwned_ && registered_);
}

void StatusNotifierTray::registerWithWatcher() {
    // Set before the answer is known, so that a follow() in the meantime does not send a second
    // registration.
    registered_ = true;
    // A host that shows the icon reads it soon after the registration.
    awaitOver_ = false;
    // Starting a running timer begins it anew, so each registration gets the full kShowTimeout.
    showTimeout_.start();
    QDBusMessage registration =
        QDBusMessage::createMethodCall(kWatcherService, kWatcherPath, kWatcherInterface,
                                       QStringLiteral("RegisterStatusNotifierItem"));
    registration << serviceName_;
    registration.setAutoStartService(false);
    onReply(this, bus_.asyncCall(registration), watcherGeneration_,
            [this](const QDBusMessage& reply) {
                if (reply.type() != QDBusMessage::ReplyMessage) {
                    // Taken back before setRefused(), whose follow() then stops announcing
                    // changes. Clearing this flag alone would make follow() register again after
                    // each refusal.
                    registered_ = false;
                    setRefused();
                }
            });
}

void StatusNotifierTray::changed(State before) {
    follow();
    // Compared after follow(), which may change the state itself. The signal can repeat its value:
    // a first reader turns shown from false to true while isAvailable() stays true.
    if (state() != before) {
        emit availabilityChanged(isAvailable());
    }
}

void StatusNotifierTray::openMenu(QPoint position) {
    if (QMenu* menu = menu_->menu()) {
        menu->popup(position);
    }
}

}  // namespace zelvar::platform
