// The settings file on a file system that fills up, the machine's own (a
// small tmpfs that each test mounts; the test runs in a mount namespace of
// its own, see tests/qt/platform/CMakeLists.txt): a save that does not fit
// leaves the file as it was and says so, one that fits replaces the whole
// file.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "qt/platform/local_file_system.h"
#include "qt/platform/registry_file.h"
#include "settings/registry_exception.h"
#include "settings/settings_store.h"
#include "tests/fakes/event_log.h"
#include "tests/fakes/fake_desktop.h"
#include "tests/fakes/recording_form_view.h"
#include "tests/fakes/recording_load_actions.h"
#include "tests/fakes/recording_notices.h"
#include "tests/support/case_names.h"

namespace zelvar::platform {
namespace {

constexpr std::size_t kPage = 4096;

// The eleven values of a saved run, after another program's section that
// takes up a few pages, so that a save writes more than one page.
std::string savedFile(std::size_t otherLines) {
    std::string text = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Other]\n";
    for (std::size_t i = 0; i < otherLines; ++i) {
        text += "\"Line" + std::to_string(i) + "\"=\"kept as it is, whatever the disk holds\"\n";
    }
    text +=
        "\n[HKEY_CURRENT_USER\\software\\Zelvar]\n\"Vyp\"=\"1\"\n\"Hodina\"=\"22\"\n"
        "\"Minuta\"=\"30\"\n\"PoHod\"=\"0\"\n\"PoMin\"=\"0\"\n\"Zvuk\"=\"0\"\n\"Tray\"=\"0\"\n"
        "\"Enter\"=\"0\"\n\"Aktivovat\"=\"1\"\n\"X\"=\"40\"\n\"Y\"=\"30\"\n";
    return text;
}

class FullDiskTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(mountPoint_.isValid());
        // Sixteen pages: the settings file, its new copy and a filler.
        ASSERT_EQ(::mount("zelvar-full-disk", QFile::encodeName(mountPoint_.path()).constData(),
                          "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0700"),
                  0)
            << "cannot mount a tmpfs (" << std::strerror(errno)
            << "): the test needs a mount namespace of its own, as CTest gives it";
        mounted_ = true;
        ASSERT_TRUE(QDir().mkpath(folder()));
    }

    void TearDown() override {
        if (mounted_) {
            ::umount2(QFile::encodeName(mountPoint_.path()).constData(), MNT_DETACH);
        }
    }

    QString folder() const { return mountPoint_.filePath(QStringLiteral("Zelvar")); }
    QString path() const { return folder() + QStringLiteral("/user.reg"); }
    QString fillerPath() const { return mountPoint_.filePath(QStringLiteral("filler")); }

    std::string fileText() const {
        QFile file(path());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll().toStdString();
    }

    void writeFile(const std::string& text) const {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(text.data(), static_cast<qint64>(text.size())),
                  static_cast<qint64>(text.size()));
        ASSERT_TRUE(file.flush());
    }

    // Fills the file system up but for the given number of pages.
    void fillLeaving(std::size_t pages) {
        const int fd = ::open(QFile::encodeName(fillerPath()).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0) << std::strerror(errno);
        const std::vector<char> page(kPage, 'f');
        while (::write(fd, page.data(), page.size()) == static_cast<ssize_t>(page.size())) {
        }
        ASSERT_EQ(errno, ENOSPC);
        const off_t full = ::lseek(fd, 0, SEEK_END);
        ASSERT_EQ(::ftruncate(fd, full - static_cast<off_t>(pages * kPage)), 0);
        ::close(fd);
    }

    void emptyTheFiller() const { ASSERT_TRUE(QFile::remove(fillerPath())); }

    // The registry error that the save of the changed window ends with;
    // empty when it goes through.
    std::string saveChanged() {
        RegistryFile file{path(), files, notices};
        settings::SettingsStore store{window, actions, desktop, file};
        store.FormCreate();
        window.putValue("hodina", 7);
        window.putChecked("Zvuk", true);
        window.top = 41;
        try {
            store.UlozNastavenia();
        } catch (const settings::ERegistryException& error) {
            return error.what();
        }
        return {};
    }

    QStringList entries() const {
        return QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                        QDir::NoDotAndDotDot);
    }

    static std::string changed(std::string text) {
        for (const auto& [from, to] : {std::pair{"\"Hodina\"=\"22\"", "\"Hodina\"=\"7\""},
                                       {"\"Zvuk\"=\"0\"", "\"Zvuk\"=\"1\""},
                                       {"\"Y\"=\"30\"", "\"Y\"=\"41\""}}) {
            text.replace(text.find(from), std::string(from).size(), to);
        }
        return text;
    }

    fakes::EventLog log;
    fakes::RecordingNotices notices{log};
    fakes::RecordingFormView window{log};
    fakes::RecordingLoadActions actions{log, window};
    fakes::FakeDesktop desktop;
    LocalFileSystem files;

private:
    QTemporaryDir mountPoint_;
    bool mounted_ = false;
};

struct FullDiskCase {
    const char* what;
    std::size_t otherLines;  // how much the file holds besides the program's key
    std::size_t pagesLeft;   // what the disk has free when the save begins
};

std::string Describe(const FullDiskCase& c) {
    return c.what;
}
void PrintTo(const FullDiskCase& c, std::ostream* out) {
    *out << Describe(c);
}

class SaveOnAFullDisk : public FullDiskTest, public testing::WithParamInterface<FullDiskCase> {};

TEST_P(SaveOnAFullDisk, LeavesTheFileAsItWasAndSaysSoThenASaveThatFitsReplacesIt) {
    const std::string saved = savedFile(GetParam().otherLines);
    writeFile(saved);
    fillLeaving(GetParam().pagesLeft);

    // None of the values reached the file: the error names the first one.
    EXPECT_EQ(saveChanged(), "Failed to set data for 'Vyp'");
    EXPECT_EQ(fileText(), saved);
    EXPECT_EQ(entries(), QStringList{"user.reg"}) << "no new file left behind";
    ASSERT_EQ(notices.texts.size(), 1u);
    EXPECT_NE(notices.texts[0].find(std::strerror(ENOSPC)), std::string::npos) << notices.texts[0];

    emptyTheFiller();
    EXPECT_EQ(saveChanged(), "");
    EXPECT_EQ(fileText(), changed(saved));
    EXPECT_EQ(entries(), QStringList{"user.reg"});
}

INSTANTIATE_TEST_SUITE_P(Disks, SaveOnAFullDisk,
                         testing::Values(FullDiskCase{"a full disk", 0, 0},
                                         // The first page of the new file fits, the rest does not.
                                         FullDiskCase{"room for a part of the file", 150, 1}),
                         test_cases::NamedBy(Describe));

}  // namespace
}  // namespace zelvar::platform
