// Links in the settings file's place, on the machine's own file system: a
// dotfile manager's link is read and saved through, to the file it leads to;
// any other link, and a link in the lock file's place, is never followed.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "settings/settings_store.h"
#include "tests/fakes/fake_desktop.h"
#include "tests/fakes/recording_form_view.h"
#include "tests/fakes/recording_load_actions.h"
#include "tests/qt/platform/registry_file_fixture.h"

namespace zelvar::platform {
namespace {

// All eleven values are present, so a load has no default to write, and the section before them
// belongs to another program and must come through a save untouched.
const std::string kSaved =
    "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Other]\n\"Path\"=\"kept\"\n\n"
    "[HKEY_CURRENT_USER\\software\\Zelvar]\n\"Vyp\"=\"1\"\n\"Hodina\"=\"22\"\n\"Minuta\"=\"30\"\n"
    "\"PoHod\"=\"0\"\n\"PoMin\"=\"0\"\n\"Zvuk\"=\"0\"\n\"Tray\"=\"0\"\n\"Enter\"=\"0\"\n"
    "\"Aktivovat\"=\"0\"\n\"X\"=\"40\"\n\"Y\"=\"30\"\n";

// The target goes into the link as given, so a relative one counts from the link's own folder, not
// from the working directory. The call fails if the name is taken, so an earlier link must be
// removed first. A failed assertion ends just this helper, not the test that called it.
void makeLink(const QString& target, const QString& name) {
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(name).constData()),
              0)
        << name.toStdString();
}

// An unreadable file gives a marker instead of a failure, so the comparison in the calling test
// shows what went wrong.
std::string contentsOf(const QString& name) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        return "<unreadable>";
    }
    return file.readAll().toStdString();
}

// The bytes are sure to be in the file once the function returns, because the QFile closes as it
// goes out of scope.
void writeBytes(const QString& name, const std::string& bytes) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(name).absolutePath()));
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())),
              static_cast<qint64>(bytes.size()));
}

class RegistryFileLinkTest : public RegistryFileTest {
protected:
    void SetUp() override {
        RegistryFileTest::SetUp();
        // symlink() makes no folders, so the settings folder has to exist before a test puts a
        // link in it.
        ASSERT_TRUE(QDir().mkpath(folder()));
    }

    QString inHome(const char* name) const { return home.filePath(QString::fromUtf8(name)); }

    // What a load and a save end with: the registry errors they raise, in order.
    std::string loadAndSave() {
        // Each call gets its own window, store and RegistryFile, as a new run would, while the
        // notices and the file counts go on collecting in the fixture.
        fakes::RecordingFormView window{log};
        fakes::RecordingLoadActions actions{log, window};
        fakes::FakeDesktop desktop;
        RegistryFile file{path(), files, notices};
        settings::SettingsStore store{window, actions, desktop, file};
        // The two errors are joined by a bar: "|" means that both went through, and "|Failed to
        // set data for 'Vyp'" that the load did and the save did not.
        std::string errors = registryError([&] { store.FormCreate(); });
        window.putValue("hodina", 7);
        window.top = 41;
        errors += "|" + registryError([&] { store.UlozNastavenia(); });
        return errors;
    }

    // QDir::System is needed as well: without it Qt leaves out pipes and links that lead to
    // nothing, and both occur here.
    static QStringList entries(const QString& folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                      QDir::NoDotAndDotDot);
    }
};

TEST_F(RegistryFileLinkTest, ALinkIntoTheDotfilesIsReadAndSavedThroughAndStaysALink) {
    const QString target = inHome("dotfiles/zelvar/.config/Zelvar/user.reg");
    writeBytes(target, kSaved);
    // Narrow permissions, so that the check after the save shows whether the target kept them.
    ASSERT_TRUE(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner));
    // As GNU Stow makes them: relative to the link's folder.
    makeLink(QStringLiteral("../dotfiles/zelvar/.config/Zelvar/user.reg"), path());

    EXPECT_EQ(loadAndSave(), "|");

    EXPECT_TRUE(QFileInfo(path()).isSymLink());
    EXPECT_EQ(QFileInfo(path()).canonicalFilePath(), QFileInfo(target).canonicalFilePath());
    std::string saved = kSaved;
    // The counts are the lengths of the replaced texts: 13 characters for "Hodina"="22" with its
    // quotes, 8 for "Y"="30".
    saved.replace(saved.find("\"Hodina\"=\"22\""), 13, "\"Hodina\"=\"7\"");
    saved.replace(saved.find("\"Y\"=\"30\""), 8, "\"Y\"=\"41\"");
    EXPECT_EQ(contentsOf(target), saved);
    // Qt reports the rights of a file's owner a second time as those of the current user, hence
    // four flags for the two that were set.
    EXPECT_EQ(QFile::permissions(target),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    // Neither a new file nor the lock is left behind, in either folder.
    EXPECT_EQ(entries(QFileInfo(target).absolutePath()), QStringList{"user.reg"});
    EXPECT_EQ(entries(folder()), QStringList{"user.reg"});
    EXPECT_TRUE(notices.texts.empty());
}

// The name of a case is also the file name of its target, and the test compares it with "nothing",
// so renaming that case means changing the test too.
struct LinkCase {
    const char* what;
    // Makes what the link leads to, at the path given.
    void (*make)(const QString& target);
    // A part of the first notice that the user must get.
    const char* told;
};

// An empty function leaves the link dangling. The pipe matters because a plain open for reading
// would wait for a writer that does not come, and the test would hang.
const LinkCase kRefusedLinks[] = {
    {"another program's file",
     [](const QString& target) { writeBytes(target, "root:x:0:0::/root:/bin/sh\n"); },
     "nie je súbor registra"},
    {"nothing", [](const QString&) {}, "nevedie k žiadnemu súboru"},
    {"a folder", [](const QString& target) { ASSERT_TRUE(QDir().mkpath(target)); },
     "niečo iné ako obyčajný súbor"},
    {"a pipe",
     [](const QString& target) {
         ASSERT_EQ(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
     },
     "niečo iné ako obyčajný súbor"},
};

TEST_F(RegistryFileLinkTest, ALinkToAnythingButARegistryFileIsToldAndNothingIsWrittenThrough) {
    for (const LinkCase& c : kRefusedLinks) {
        SCOPED_TRACE(c.what);
        const QString target =
            inHome("elsewhere") + QStringLiteral("/") + QString::fromUtf8(c.what);
        ASSERT_TRUE(QDir().mkpath(inHome("elsewhere")));
        c.make(target);
        // A pipe must not be opened here either, so the contents are taken from regular files
        // alone.
        const std::string before = QFileInfo(target).isFile() ? contentsOf(target) : "";
        // This removes the link of the case before, not what it led to. In the first round there
        // is nothing to remove, so the result is not checked.
        QFile::remove(path());
        makeLink(target, path());
        notices.texts.clear();

        // The load fails as well: it gets no values through the link, so it tries to write the
        // default of the first one.
        EXPECT_EQ(loadAndSave(), "Failed to set data for 'Vyp'|Failed to set data for 'Vyp'");

        EXPECT_TRUE(QFileInfo(path()).isSymLink());
        EXPECT_EQ(QFileInfo(path()).symLinkTarget(), QFileInfo(target).absoluteFilePath());
        // For the dangling link this shows that the save did not create the missing target.
        EXPECT_EQ(QFileInfo::exists(target), std::string(c.what) != "nothing");
        if (QFileInfo(target).isFile()) {
            EXPECT_EQ(contentsOf(target), before);
        }
        EXPECT_EQ(entries(folder()), QStringList{"user.reg"});
        ASSERT_FALSE(notices.texts.empty());
        EXPECT_NE(notices.texts[0].find(c.told), std::string::npos) << notices.texts[0];
    }
    // The counts are not reset between the cases, so this covers all of them.
    EXPECT_EQ(files.counts.writes, 0);
}

// The file holds every value, so the load has nothing to write and passes without the lock. The
// save needs the lock and is refused at its first value.
TEST_F(RegistryFileLinkTest, ALinkInTheLockFilesPlaceIsNeverFollowed) {
    writeBytes(path(), kSaved);
    // The victim does not exist, so a lock file opened through the link would show up as a new
    // file there.
    const QString victim = inHome("elsewhere/victim");
    ASSERT_TRUE(QDir().mkpath(inHome("elsewhere")));
    makeLink(victim, path() + QStringLiteral(".lock"));

    EXPECT_EQ(loadAndSave(), "|Failed to set data for 'Vyp'");

    EXPECT_FALSE(QFileInfo::exists(victim)) << "nothing made where the link leads";
    EXPECT_EQ(fileText(), kSaved);
    ASSERT_EQ(notices.texts.size(), 1u);
    EXPECT_NE(notices.texts[0].find("sa nedá zapisovať"), std::string::npos) << notices.texts[0];
}

}  // namespace
}  // namespace zelvar::platform
