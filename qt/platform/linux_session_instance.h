#pragma once

#include <QDBusConnection>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

#include "core/session_instance.h"
#include "qt/platform/restore_requests.h"
#include "qt/platform/runtime_folder_instance.h"
#include "qt/platform/session_bus_instance.h"

namespace zelvar::platform {

// One Zelvar per user session on Linux: the program's name on the session
// bus first, and the lock of the runtime folder always, so that starts with
// and without a bus keep apart too (a start from a shell where the session's
// bus is not known, beside one from the desktop's menu). The session's
// Zelvar holds both where it can and answers on both; a second start asks
// the one that holds what it could not take. Where neither can be had, it
// cannot be told whether another Zelvar runs.
//
// A second start's question and the running one's wait for a question are
// bounded by answerTime: long enough for a Zelvar that is still making its
// windows (the question is answered once its event loop runs).
class LinuxSessionInstance : public core::SessionInstance, public RestoreRequests {
public:
    static constexpr std::chrono::milliseconds kAnswerTime{15000};

    // On the session bus and the runtime folder of the program's
    // environment; launchToken is this start's own launcher token
    // (LaunchActivationToken()). Needs the application object.
    explicit LinuxSessionInstance(QString launchToken);
    // On the given bus (disconnected for none) and folder (empty for none).
    LinuxSessionInstance(QDBusConnection bus, QString runtimeFolder, QString launchToken,
                         std::chrono::milliseconds answerTime);

    // The session bus, or a connection to none where the bus does not answer
    // a knock within the time: QtDBus would wait for it for ever.
    static QDBusConnection SessionBusIfItAnswers(std::chrono::milliseconds within);

    Claim claim() override;
    bool askToRestore() override;
    void setRestoreHandler(std::function<void()> restore) override;

private:
    void restoreAsked(const QString& activationToken);

    const QString launchToken_;
    SessionBusInstance bus_;
    RuntimeFolderInstance folder_;
    // Who holds the claim that this start found taken.
    enum class Holder { None, Bus, Folder } holder_ = Holder::None;
    std::function<void()> restore_;
    // A request that came before there was a handler: its token.
    std::optional<QString> waiting_;
};

}  // namespace zelvar::platform
