#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <chrono>
#include <functional>

#include "core/session_instance.h"

namespace zelvar::platform {

// The program's well-known name on the user's session bus, kName. Its owner
// is the session's Zelvar; its object kPath answers Restore(a{sv}
// platform_data) of the interface kName, which brings the window to the
// front, platform_data holding the caller's launcher token as
// "activation-token" (as org.freedesktop.Application's Activate does).
//
// Only the same user's bus is ever used: a bus whose daemon runs as another
// user, or whose name another user owns, counts as no bus. Restore is
// answered only for a caller of the same user; the reply comes once the
// request has been handed to the program.
class SessionBusInstance : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.zelvar.Zelvar")

public:
    static constexpr const char* kName = "org.zelvar.Zelvar";
    static constexpr const char* kPath = "/org/zelvar/Zelvar";

    using Claim = core::SessionInstance::Claim;
    using RestoreAsked = std::function<void(const QString& activationToken)>;

    // answerTime bounds every wait for the bus and for the owner's answer.
    SessionBusInstance(QDBusConnection bus, std::chrono::milliseconds answerTime,
                       RestoreAsked restoreAsked);
    ~SessionBusInstance() override;

    // Ours once this connection owns the name; Unknown without a bus of this
    // user, or when the bus does not answer in time.
    Claim claim();

    // Asks the name's owner, a Zelvar of this user, to restore; true once it
    // has answered.
    bool askToRestore(const QString& activationToken);

public slots:
    Q_SCRIPTABLE void Restore(const QVariantMap& platform_data);

private:
    // The user the bus says owns the name: the bus daemon for
    // org.freedesktop.DBus. -1 when it does not say.
    qint64 userOf(const QString& name);

    QDBusConnection bus_;
    const std::chrono::milliseconds answerTime_;
    RestoreAsked restoreAsked_;
    bool exported_ = false;
};

}  // namespace zelvar::platform
