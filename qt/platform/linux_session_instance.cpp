/*
 * Joins two claims, on the session bus and in the runtime folder, into one answer. claim() notes
 * in holder_ which of them was taken, and askToRestore() sends the launch token there. Requests
 * from other starts reach restoreAsked() from either side; one that comes before
 * setRestoreHandler() waits in waiting_.
 */
#include "qt/platform/linux_session_instance.h"

#include <QTimer>
#include <utility>

#include "qt/platform/activation_token.h"
#include "qt/platform/session_bus_answers.h"

namespace zelvar::platform {

// A QDBusConnection built from a name that was never connected is a disconnected one, which stands
// for no bus.
QDBusConnection LinuxSessionInstance::SessionBusIfItAnswers(std::chrono::milliseconds within) {
    // A connection of its own: the tray serves every path of the default
    // one itself (BusObjects), which leaves no room for this object there.
    return SessionBusAnswers(within)
               ? QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                               QStringLiteral("zelvar-session-instance"))
               : QDBusConnection(QStringLiteral("zelvar-no-session-bus"));
}

LinuxSessionInstance::LinuxSessionInstance(QString launchToken)
    : LinuxSessionInstance(SessionBusIfItAnswers(kAnswerTime),
                           RuntimeFolderInstance::UserRuntimeFolder(), std::move(launchToken),
                           kAnswerTime) {}

LinuxSessionInstance::LinuxSessionInstance(QDBusConnection bus, QString runtimeFolder,
                                           QString launchToken,
                                           std::chrono::milliseconds answerTime)
    : launchToken_(std::move(launchToken)),
      bus_(std::move(bus), answerTime, [this](const QString& token) { restoreAsked(token); }),
      folder_(std::move(runtimeFolder), answerTime,
              [this](const QString& token) { restoreAsked(token); }) {}

LinuxSessionInstance::Claim LinuxSessionInstance::claim() {
    // A holder found by an earlier claim must not be asked after this one.
    holder_ = Holder::None;
    const Claim onBus = bus_.claim();
    if (onBus == Claim::Taken) {
        holder_ = Holder::Bus;
        return Claim::Taken;
    }
    const Claim inFolder = folder_.claim();
    if (inFolder == Claim::Taken) {
        holder_ = Holder::Folder;
        return Claim::Taken;
    }
    // One claim that could be had is enough: Unknown on the bus and Ours in the folder give Ours.
    return onBus == Claim::Unknown && inFolder == Claim::Unknown ? Claim::Unknown : Claim::Ours;
}

bool LinuxSessionInstance::askToRestore() {
    switch (holder_) {
        case Holder::Bus:
            return bus_.askToRestore(launchToken_);
        case Holder::Folder:
            return folder_.askToRestore(launchToken_);
        case Holder::None:
            break;
    }
    // No claim was found taken, so there is nobody to ask.
    return false;
}

void LinuxSessionInstance::setRestoreHandler(std::function<void()> restore) {
    restore_ = std::move(restore);
    if (restore_ && waiting_) {
        // Once the event loop runs: the window is made and shown by then.
        QTimer::singleShot(0, &folder_, [this] {
            // Setting a handler twice before the event loop runs queues two calls; the first
            // empties waiting_, and the second finds nothing to do.
            if (waiting_) {
                restoreAsked(*std::exchange(waiting_, std::nullopt));
            }
        });
    }
}

void LinuxSessionInstance::restoreAsked(const QString& activationToken) {
    if (!restore_) {
        // A later request replaces an earlier one, so just the newest token is kept and the
        // handler runs once for them.
        waiting_ = activationToken;
        return;
    }
    WithActivationToken(activationToken, restore_);
}

}  // namespace zelvar::platform
