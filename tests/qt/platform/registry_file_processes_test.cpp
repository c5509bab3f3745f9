// Writers in processes of their own: the file must lose no one's values and
// must never be torn, whatever moment a writer dies at.
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <signal.h>

#include <random>
#include <string>

#include "qt/platform/registry_text.h"
#include "settings/integer_text.h"
#include "settings/registry_value.h"
#include "tests/qt/platform/registry_file_fixture.h"

namespace zelvar::platform {
namespace {

constexpr const char* kKey = "HKEY_CURRENT_USER\\software\\Zelvar";

// Another program's settings in the same file, which every writer must keep.
const std::string kOthers =
    "REGEDIT4\n\n; another program\n[HKEY_CURRENT_USER\\Software\\Other]\n\"a\"=\"b\"\n";

std::string text(const RegistryText& file, const std::string& name) {
    const settings::RegistryValue* value = file.find(kKey, name);
    return value ? settings::readStringData(*value, name) : "<missing>";
}

TEST_F(RegistryFileTest, TwoProcessesSavingSideBySideLoseNothing) {
    constexpr int kCount = 60;
    writeFile(kOthers);
    QProcess first;
    QProcess second;
    const QString count = QString::number(kCount);
    first.start(QStringLiteral(ZELVAR_REGISTRY_FILE_TOOL), {"writes", path(), "A", count});
    second.start(QStringLiteral(ZELVAR_REGISTRY_FILE_TOOL), {"writes", path(), "B", count});
    ASSERT_TRUE(first.waitForFinished(120000));
    ASSERT_TRUE(second.waitForFinished(120000));
    ASSERT_EQ(first.exitCode(), 0) << first.readAll().toStdString();
    ASSERT_EQ(second.exitCode(), 0) << second.readAll().toStdString();

    const std::string written = fileText();
    const RegistryText file = RegistryText::parse(written);
    EXPECT_TRUE(file.problems().empty());
    EXPECT_TRUE(written.starts_with(kOthers));
    for (const char* prefix : {"A", "B"}) {
        for (int i = 0; i < kCount; ++i) {
            EXPECT_EQ(text(file, prefix + std::to_string(i)), std::to_string(i)) << prefix << i;
        }
        EXPECT_EQ(text(file, prefix + std::string("last")), std::to_string(kCount - 1));
    }
}

TEST_F(RegistryFileTest, WriterKilledAtRandomMomentsNeverLeavesATornFile) {
    constexpr int kKills = 15;
    writeFile(kOthers);
    const unsigned seed = std::random_device()();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicroseconds(0, 30000);

    int lastCounter = 0;
    QElapsedTimer elapsed;
    elapsed.start();
    for (int kill = 0; kill < kKills && elapsed.elapsed() < 60000; ++kill) {
        QProcess writer;
        writer.start(QStringLiteral(ZELVAR_REGISTRY_FILE_TOOL), {"forever", path()});
        ASSERT_TRUE(writer.waitForReadyRead(30000)) << writer.readAllStandardError().toStdString();
        QThread::usleep(static_cast<unsigned long>(delayMicroseconds(random)));
        ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
        // Reaped before the next writer starts, so that its lock is seen as stale.
        ASSERT_TRUE(writer.waitForFinished(30000));

        const std::string written = fileText();
        const RegistryText file = RegistryText::parse(written);
        ASSERT_TRUE(file.problems().empty()) << written;
        ASSERT_TRUE(written.starts_with(kOthers)) << written;
        const int counter = settings::parseInteger(text(file, "Counter"));
        const int echo = settings::parseInteger(text(file, "Echo"));
        // The two values of one accessor reach the file together, whenever
        // the writer is killed.
        EXPECT_EQ(echo, counter);
        EXPECT_GT(counter, lastCounter);
        lastCounter = counter;
    }

    // The lock of the last writer it killed does not keep a new one out.
    EXPECT_EQ(runTool({"writes", path(), "after", "1"}).out, "ok");
}

}  // namespace
}  // namespace zelvar::platform
