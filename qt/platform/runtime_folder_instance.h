#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <functional>

#include "core/session_instance.h"

class QLocalServer;
class QLocalSocket;

namespace zelvar::platform {

// One Zelvar per user session where there is no session bus: a lock (flock)
// of kLockName in the user's runtime folder, which the session's Zelvar
// holds until it ends (the system lets go of it then, even after a crash),
// and beside it the local socket kSocketName on which the holder answers
// "restore": one line, the word and, where given, the launcher's token as
// "activation-token=TOKEN"; the answer is the line "restored" once the
// request has been handed to the program. Only a peer of the same user is
// answered, and a second start talks only to a holder of its own user.
class RuntimeFolderInstance : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kLockName = "zelvar.lock";
    static constexpr const char* kSocketName = "zelvar.socket";

    using Claim = core::SessionInstance::Claim;
    using RestoreAsked = std::function<void(const QString& activationToken)>;

    // The user's runtime folder (XDG_RUNTIME_DIR, or Qt's stand-in for it),
    // if it is a folder of this user's that nobody else may enter; else empty.
    static QString UserRuntimeFolder();

    // folder: where the lock and the socket are; empty for none. answerTime
    // bounds the wait for the holder's answer, and for a peer's question.
    RuntimeFolderInstance(QString folder, std::chrono::milliseconds answerTime,
                          RestoreAsked restoreAsked);
    ~RuntimeFolderInstance() override;

    // Ours once this process holds the lock, and then it listens; Unknown
    // without a folder or when the lock cannot be taken for another reason.
    Claim claim();

    // Asks the holder to restore; true once it has answered.
    bool askToRestore(const QString& activationToken);

private:
    void answer(QLocalSocket* peer);

    const QString folder_;
    const std::chrono::milliseconds answerTime_;
    RestoreAsked restoreAsked_;
    int lock_ = -1;
    QLocalServer* server_ = nullptr;
};

}  // namespace zelvar::platform
