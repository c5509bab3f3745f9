#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "qt/platform/registry_file.h"
#include "settings/registry_exception.h"
#include "settings/setting_names.h"
#include "tests/fakes/event_log.h"
#include "tests/fakes/recording_notices.h"
#include "tests/qt/platform/counting_file_system.h"

namespace zelvar::platform {

// A registry file in a folder of its own below a fresh temporary folder that
// every user may pass through, for the tests that run the tool as another user.
class RegistryFileTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                               QFile::ReadOther | QFile::ExeOther |
                                               QFile::ReadGroup | QFile::ExeGroup);
    }

    QString folder() const { return home.filePath(QStringLiteral("Zelvar")); }
    QString path() const { return folder() + QStringLiteral("/user.reg"); }

    std::string fileText() const {
        QFile file(path());
        if (!file.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "cannot read " << path().toStdString();
            return {};
        }
        return file.readAll().toStdString();
    }
    void writeFile(const std::string& text) const {
        ASSERT_TRUE(QDir().mkpath(folder()));
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(text.data(), static_cast<qint64>(text.size())),
                  static_cast<qint64>(text.size()));
    }

    std::unique_ptr<settings::Registry> openKey(RegistryFile& file) {
        auto registry = file.Create();
        registry->setRootKey(settings::RootKey::HKEY_CURRENT_USER);
        registry->OpenKey(settings::names::kKeyPath, true);
        return registry;
    }

    // The message of the registry error that the operation ends with; empty
    // when it goes through.
    static std::string registryError(const std::function<void()>& operation) {
        try {
            operation();
        } catch (const settings::ERegistryException& error) {
            return error.what();
        }
        return {};
    }

    struct ToolRun {
        int exitCode = -1;
        std::string out;
        std::string err;
    };
    // Runs the tool to its end; with asNobody it runs unprivileged when the
    // test runs as root.
    ToolRun runTool(QStringList arguments, bool asNobody = false) const {
        if (asNobody) {
            arguments.prepend(QStringLiteral("--as-nobody"));
        }
        QProcess tool;
        tool.start(QStringLiteral(ZELVAR_REGISTRY_FILE_TOOL), arguments);
        const bool finished = tool.waitForFinished(60000);
        EXPECT_TRUE(finished) << "the tool did not end";
        if (!finished) {
            tool.kill();
            tool.waitForFinished();
        }
        return {tool.exitCode(), tool.readAllStandardOutput().trimmed().toStdString(),
                tool.readAllStandardError().toStdString()};
    }

    QTemporaryDir home{QDir::tempPath() + QStringLiteral("/zelvar-registry-XXXXXX")};
    fakes::EventLog log;
    fakes::RecordingNotices notices{log};
    CountingFileSystem files;
};

}  // namespace zelvar::platform
