/*
 * Makes one running program per user the owner of a well-known bus name, and lets a later start
 * hand its wish to that owner. claim() exports the object and asks for the name; after Taken,
 * askToRestore() calls Restore on the owner, which passes the launcher token to the callback. All
 * three compare the user behind a bus name with their own through userOf() first. The calls block
 * the calling thread, each for up to answerTime_.
 */
#include "qt/platform/session_bus_instance.h"

#include <unistd.h>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

#include <utility>

#include "qt/platform/activation_token.h"

namespace zelvar::platform {

namespace {

const QString kBus = QStringLiteral("org.freedesktop.DBus");
const QString kBusPath = QStringLiteral("/org/freedesktop/DBus");
const QString kActivationToken = QStringLiteral("activation-token");

// RequestName's flag and answers.
constexpr uint kDoNotQueue = 4;
constexpr uint kPrimaryOwner = 1;
constexpr uint kAlreadyOwner = 4;

}  // namespace

SessionBusInstance::SessionBusInstance(QDBusConnection bus, std::chrono::milliseconds answerTime,
                                       RestoreAsked restoreAsked)
    : bus_(std::move(bus)), answerTime_(answerTime), restoreAsked_(std::move(restoreAsked)) {}

SessionBusInstance::~SessionBusInstance() {
    if (exported_) {
        bus_.unregisterObject(QString::fromLatin1(kPath));
    }
}

// The wide signed type keeps -1 apart from each 32-bit user id. A timeout arrives as an error
// message, so it gives -1 too.
qint64 SessionBusInstance::userOf(const QString& name) {
    QDBusMessage ask = QDBusMessage::createMethodCall(kBus, kBusPath, kBus,
                                                      QStringLiteral("GetConnectionUnixUser"));
    ask << name;
    const QDBusMessage answer = bus_.call(ask, QDBus::Block, static_cast<int>(answerTime_.count()));
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty()) {
        return -1;
    }
    return answer.arguments().constFirst().toUInt();
}

SessionBusInstance::Claim SessionBusInstance::claim() {
    // Another user's bus (one that followed su or sudo in the environment)
    // would hand this user's second start to that user's program.
    if (!bus_.isConnected() || userOf(kBus) != static_cast<qint64>(getuid())) {
        return Claim::Unknown;
    }
    // The object is there before the name, so that whoever sees the name
    // finds it.
    if (!exported_) {
        exported_ = bus_.registerObject(QString::fromLatin1(kPath), this,
                                        QDBusConnection::ExportScriptableSlots);
    }
    QDBusMessage request =
        QDBusMessage::createMethodCall(kBus, kBusPath, kBus, QStringLiteral("RequestName"));
    // Without this flag the bus would put a losing start in the queue and make it the owner later,
    // when the present one quits.
    request << QString::fromLatin1(kName) << kDoNotQueue;
    const QDBusMessage answer =
        bus_.call(request, QDBus::Block, static_cast<int>(answerTime_.count()));
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty()) {
        return Claim::Unknown;
    }
    const uint result = answer.arguments().constFirst().toUInt();
    // kAlreadyOwner comes when this connection claims a second time, so claim() may be repeated.
    if (result == kPrimaryOwner || result == kAlreadyOwner) {
        return Claim::Ours;
    }
    const qint64 owner = userOf(QString::fromLatin1(kName));
    // With user 1000 here, an owner of user 1001 gives Unknown, while 1000 and -1 both go on to
    // Taken.
    if (owner >= 0 && owner != static_cast<qint64>(getuid())) {
        return Claim::Unknown;
    }
    // An owner that went away meanwhile fails the question at once.
    return Claim::Taken;
}

bool SessionBusInstance::askToRestore(const QString& activationToken) {
    if (userOf(QString::fromLatin1(kName)) != static_cast<qint64>(getuid())) {
        return false;
    }
    QVariantMap platformData;
    // A token that fails the test is only left out; the request still goes.
    if (IsPlausibleActivationToken(activationToken)) {
        platformData.insert(kActivationToken, activationToken);
    }
    QDBusMessage restore =
        QDBusMessage::createMethodCall(QString::fromLatin1(kName), QString::fromLatin1(kPath),
                                       QString::fromLatin1(kName), QStringLiteral("Restore"));
    restore << platformData;
    const QDBusMessage answer =
        bus_.call(restore, QDBus::Block, static_cast<int>(answerTime_.count()));
    return answer.type() == QDBusMessage::ReplyMessage;
}

// message() is valid only while QtDBus delivers a call, so this slot must not be called directly
// from the program.
void SessionBusInstance::Restore(const QVariantMap& platform_data) {
    // A bus may let other users in, as its policy decides; the window is
    // this user's alone.
    if (userOf(message().service()) != static_cast<qint64>(getuid())) {
        sendErrorReply(QDBusError::AccessDenied,
                       QStringLiteral("Zelvar restores its window for its own user only"));
        return;
    }
    const QString token = platform_data.value(kActivationToken).toString();
    if (restoreAsked_) {
        // The window is asked for even without a usable token; the callback then gets an empty
        // string.
        restoreAsked_(IsPlausibleActivationToken(token) ? token : QString());
    }
}

}  // namespace zelvar::platform
