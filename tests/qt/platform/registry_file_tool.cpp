// Drives the registry file from a process of its own, so that the tests can
// run writers side by side, kill one at any moment, or run one as a user who
// may not write the folder.
//
//   registry_file_tool [--as-nobody] writes <file> <prefix> <count>
//   registry_file_tool [--as-nobody] forever <file>
//   registry_file_tool [--as-nobody] load|save <file>
#include <QCoreApplication>
#include <QString>

#include <grp.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "qt/platform/local_file_system.h"
#include "qt/platform/registry_file.h"
#include "settings/integer_text.h"
#include "settings/setting_names.h"
#include "settings/settings_store.h"
#include "tests/fakes/event_log.h"
#include "tests/fakes/fake_desktop.h"
#include "tests/fakes/recording_form_view.h"
#include "tests/fakes/recording_load_actions.h"

namespace {

using namespace zelvar;

class StderrNotices : public platform::Notices {
public:
    void notify(const std::string& text) override { std::cerr << "notice: " << text << "\n"; }
};

// As root every folder is writable; the tests that need a refusal run the
// tool as the unprivileged user instead.
void dropPrivileges() {
    constexpr uid_t kNobody = 65534;
    if (geteuid() != 0) {
        return;
    }
    if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) {
        std::perror("dropping privileges");
        std::exit(2);
    }
}

std::unique_ptr<settings::Registry> openKey(platform::RegistryFile& file) {
    auto registry = file.Create();
    registry->setRootKey(settings::RootKey::HKEY_CURRENT_USER);
    registry->OpenKey(settings::names::kKeyPath, true);
    return registry;
}

// Writes prefix0..prefix<count-1> and after each one prefix"last".
void writes(platform::RegistryFile& file, const std::string& prefix, int count) {
    for (int i = 0; i < count; ++i) {
        const auto registry = openKey(file);
        registry->WriteString(prefix + std::to_string(i), std::to_string(i));
        registry->WriteString(prefix + "last", std::to_string(i));
        registry->CloseKey();
    }
}

// Counts on from the stored "Counter", writing "Counter" and then "Echo" with
// every number through an accessor of their own, until it is killed.
[[noreturn]] void countForever(platform::RegistryFile& file) {
    for (bool first = true;; first = false) {
        const auto registry = openKey(file);
        const int counter = registry->ValueExists("Counter")
                                ? settings::parseInteger(registry->ReadString("Counter")) + 1
                                : 1;
        registry->WriteString("Counter", std::to_string(counter));
        registry->WriteString("Echo", std::to_string(counter));
        registry->CloseKey();
        if (first) {
            std::cout << "started" << std::endl;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int arg = 1;
    if (arg < argc && std::strcmp(argv[arg], "--as-nobody") == 0) {
        dropPrivileges();
        ++arg;
    }
    if (argc - arg < 2) {
        std::cerr << "usage: registry_file_tool [--as-nobody] command file ...\n";
        return 2;
    }
    const std::string command = argv[arg];
    StderrNotices notices;
    platform::LocalFileSystem files;
    platform::RegistryFile file(QString::fromLocal8Bit(argv[arg + 1]), files, notices);
    try {
        if (command == "writes" && argc - arg == 4) {
            writes(file, argv[arg + 2], std::atoi(argv[arg + 3]));
        } else if (command == "forever") {
            countForever(file);
        } else if (command == "load" || command == "save") {
            fakes::EventLog log;
            fakes::RecordingFormView window(log);
            fakes::RecordingLoadActions actions(log, window);
            fakes::FakeDesktop desktop;
            settings::SettingsStore store(window, actions, desktop, file);
            if (command == "load") {
                store.FormCreate();
            } else {
                store.UlozNastavenia();
            }
        } else {
            std::cerr << "unknown command " << command << "\n";
            return 2;
        }
    } catch (const std::exception& error) {
        std::cout << "error: " << error.what() << std::endl;
        return 1;
    }
    std::cout << "ok" << std::endl;
    return 0;
}
