// The one Zelvar of a user session, by its platform classes alone, for the
// desktop test session_instance_desktop_test.py: each mode prints what it
// saw, one line at a time, so that the test can run several side by side on
// a private session bus and runtime folder.
//
//   session_instance_probe hold ANSWER_MS            the session's Zelvar until ended:
//                                                    "claim C", then "restore TOKEN" per request
//   session_instance_probe start ANSWER_MS [TOKEN]   a start: "outcome run=R status=S"
//   session_instance_probe bus-hold|folder-hold ANSWER_MS        one mechanism, held
//   session_instance_probe bus-ask|folder-ask ANSWER_MS [TOKEN]  one mechanism: "answered A"
//
// The runtime folder is the one of the environment; the token is printed as
// "-" when none arrived.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QString>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/start_decision.h"
#include "qt/platform/linux_session_instance.h"
#include "qt/platform/runtime_folder_instance.h"
#include "qt/platform/session_bus_instance.h"

namespace {

using namespace zelvar;
using Claim = core::SessionInstance::Claim;

const char* nameOf(Claim claim) {
    switch (claim) {
        case Claim::Ours:
            return "Ours";
        case Claim::Taken:
            return "Taken";
        case Claim::Unknown:
            return "Unknown";
    }
    return "?";
}

void say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

void sayRestore(const QString& token) {
    say("restore " + (token.isEmpty() ? std::string("-") : token.toStdString()));
}

template <typename Mechanism>
int hold(Mechanism& mechanism) {
    say(std::string("claim ") + nameOf(mechanism.claim()));
    return QCoreApplication::exec();
}

template <typename Mechanism>
int ask(Mechanism& mechanism, const QString& token) {
    say(std::string("claim ") + nameOf(mechanism.claim()));
    const bool answered = mechanism.askToRestore(token);
    say(std::string("answered ") + (answered ? "true" : "false"));
    return answered ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s MODE ANSWER_MS [TOKEN]\n", argv[0]);
        return 2;
    }
    QCoreApplication application(argc, argv);
    const std::string mode = argv[1];
    const std::chrono::milliseconds answerTime(std::atoi(argv[2]));
    const QString token = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();

    if (mode == "hold" || mode == "start") {
        platform::LinuxSessionInstance session(
            platform::LinuxSessionInstance::SessionBusIfItAnswers(answerTime),
            platform::RuntimeFolderInstance::UserRuntimeFolder(), token, answerTime);
        if (mode == "start") {
            const core::StartOutcome outcome = core::DecideStart(session);
            say("outcome run=" + std::to_string(outcome.run ? 1 : 0) +
                " status=" + std::to_string(outcome.exitStatus));
            return 0;
        }
        session.setRestoreHandler([] { say("restore"); });
        return hold(session);
    }
    if (mode == "bus-hold" || mode == "bus-ask") {
        platform::SessionBusInstance bus(QDBusConnection::sessionBus(), answerTime, sayRestore);
        return mode == "bus-hold" ? hold(bus) : ask(bus, token);
    }
    if (mode == "folder-hold" || mode == "folder-ask") {
        platform::RuntimeFolderInstance lock(platform::RuntimeFolderInstance::UserRuntimeFolder(),
                                             answerTime, sayRestore);
        return mode == "folder-hold" ? hold(lock) : ask(lock, token);
    }
    std::fprintf(stderr, "unknown mode %s\n", mode.c_str());
    return 2;
}
