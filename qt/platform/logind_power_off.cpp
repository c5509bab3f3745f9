#include "qt/platform/logind_power_off.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QString>

namespace zelvar::platform {

namespace {

// How long to wait at most for the bus itself to answer the round trip that
// proves the request has been written; the bus answers in about a
// millisecond, so this only bounds a hung bus.
constexpr int kFlushTimeoutMs = 1000;

}  // namespace

bool LogindPowerOff::requestPowerOff() {
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        return false;
    }
    QDBusMessage powerOff = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PowerOff"));
    powerOff << true;
    // Asynchronous: logind may hold the reply while it asks the user for
    // authorisation, and the window must not freeze meanwhile. The reply is
    // not looked at, so the pending call is dropped.
    (void)bus.asyncCall(powerOff);

    // QtDBus writes from its own thread, so the request may still be queued
    // when the program quits right after this call (a quit during the
    // confirmation dialog does just that). A blocking round trip to the bus
    // daemon, queued behind the request on the same connection, returns only
    // once the daemon has received the request. QDBus::Block runs no event
    // loop, so no handler of the program can run in between.
    const QDBusMessage ping = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping"));
    const QDBusMessage pong = bus.call(ping, QDBus::Block, kFlushTimeoutMs);
    return pong.type() == QDBusMessage::ReplyMessage;
}

}  // namespace zelvar::platform
