/*
 * Tests RegistryFile against real files, first through its accessors and then through a
 * SettingsStore that loads with FormCreate and saves with UlozNastavenia. Most tests compare the
 * whole file text, so the order, spelling and foreign lines count as much as the values. The cases
 * about permissions run the tool as another user, since root would not be refused. Failures reach
 * the caller as ERegistryException, while the explanation for the user goes to the message box.
 */
#include "platform/registry_file.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/registry_exception.h"
#include "settings/settings_store.h"
#include "tests/fakes/fake_desktop.h"
#include "tests/fakes/recording_settings_window.h"
#include "tests/platform/registry_file_fixture.h"

namespace zelvar::platform {
namespace {

using Strings = std::vector<std::string>;

constexpr const char* kSection = "[HKEY_CURRENT_USER\\software\\Zelvar]\n";

TEST_F(RegistryFileTest, DefaultPathFollowsXdgConfigHome) {
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    EXPECT_EQ(RegistryFile::defaultPath(), home.path() + QStringLiteral("/Zelvar/user.reg"));
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(RegistryFile::defaultPath(),
              QDir::homePath() + QStringLiteral("/.config/Zelvar/user.reg"));
    qputenv("XDG_CONFIG_HOME", saved);
}

// Names match without regard to case: writing "vyp" changes the "Vyp" already there, which keeps
// its spelling and its place before "X". The text compared below therefore has one such line, with
// the last value written.
TEST_F(RegistryFileTest, ValuesWrittenByOneAccessorAreReadByTheNext) {
    RegistryFile file(path(), messages);
    {
        const auto registry = file.Create();
        registry->setRootKey(settings::RootKey::HKEY_CURRENT_USER);
        EXPECT_TRUE(registry->OpenKey("\\software\\Zelvar\\", true));
        registry->WriteString("Vyp", "2");
        registry->WriteString("X", "-500");
        registry->WriteString("vyp", "1");
        registry->CloseKey();
        // With the key closed the accessor finds no value, although "Vyp" has been written.
        EXPECT_FALSE(registry->ValueExists("Vyp"));
    }
    const auto registry = openKey(file);
    EXPECT_TRUE(registry->ValueExists("VYP"));
    EXPECT_EQ(registry->ReadString("Vyp"), "1");
    EXPECT_EQ(registry->ReadString("X"), "-500");
    EXPECT_FALSE(registry->ValueExists("Y"));
    EXPECT_THROW(registry->ReadString("Y"), settings::ERegistryException);

    EXPECT_EQ(fileText(),
              std::string("REGEDIT4\n\n") + kSection + "\"Vyp\"=\"1\"\n\"X\"=\"-500\"\n");
    // Neither the lock nor a temporary file is left behind.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"user.reg"});
    EXPECT_EQ(messages.messages, Strings{});
}

// Nothing exists yet, so opening without the create flag must answer false and must not bring the
// file into being.
TEST_F(RegistryFileTest, OpeningAnExistingKeyWithoutCreationWritesNothing) {
    RegistryFile file(path(), messages);
    const auto registry = file.Create();
    EXPECT_FALSE(registry->OpenKey("\\software\\Zelvar\\", false));
    EXPECT_FALSE(QFile::exists(path()));
}

// The members are built in this order after the base class: file needs the base's folder and
// messages, and store needs the three members above it.
class StoreOnFileTest : public RegistryFileTest {
protected:
    fakes::RecordingSettingsWindow window{log};
    fakes::FakeDesktop desktop;
    RegistryFile file{path(), messages};
    settings::SettingsStore store{window, desktop, file};
};

// A load of a missing file writes the defaults for all values. The save then changes two of them
// in place, so the order of the first run stays.
TEST_F(StoreOnFileTest, FirstRunAndSaveGiveTheFileItsElevenValues) {
    desktop.size = {800, 600};
    store.FormCreate();
    const std::string firstRun = std::string("REGEDIT4\n\n") + kSection +
                                 "\"Vyp\"=\"1\"\n\"Hodina\"=\"0\"\n\"Minuta\"=\"0\"\n"
                                 "\"PoHod\"=\"0\"\n\"PoMin\"=\"0\"\n\"Zvuk\"=\"0\"\n"
                                 "\"Tray\"=\"0\"\n\"Enter\"=\"0\"\n\"Aktivovat\"=\"0\"\n"
                                 "\"X\"=\"173\"\n\"Y\"=\"143\"\n";
    EXPECT_EQ(fileText(), firstRun);

    window.spins[settings::Spin::hodina] = 22;
    window.options[settings::Option::Enter] = true;
    store.UlozNastavenia();
    std::string saved = firstRun;
    // The counts are the lengths of the texts replaced: 12 characters for "Hodina"="0" with its
    // quotes and 11 for "Enter"="0".
    saved.replace(saved.find("\"Hodina\"=\"0\""), 12, "\"Hodina\"=\"22\"");
    saved.replace(saved.find("\"Enter\"=\"0\""), 11, "\"Enter\"=\"1\"");
    EXPECT_EQ(fileText(), saved);
}

// The load stops at "Minuta", which is a dword where a string is expected, and must not have
// written anything by then. The later save turns that line into a string and adds the values the
// key lacks.
TEST_F(StoreOnFileTest, HandWrittenFileKeepsEverythingButTheValuesWritten) {
    const std::string before =
        "REGEDIT4\n"
        "\n"
        "; settings of several programs\n"
        "[HKEY_CURRENT_USER\\Software\\Other]\n"
        "\"Path\"=\"C:\\\\Other\"\n"
        "\"List\"=hex(7):61,00,\\\n"
        "  00\n"
        "\n"
        "[HKEY_CURRENT_USER\\SOFTWARE\\Zelvar]\n"
        "\"vyp\"=\"2\"\n"
        "\"Hodina\"=\"21\"\n"
        "oops, not a value\n"
        "\"Minuta\"=dword:00000005\n"
        "\"Mine\"=\"kept\"\n"
        "\n"
        "; the end\n"
        "[HKEY_CURRENT_USER\\Software\\Third]\n"
        "@=\"x\"\n";
    writeFile(before);

    try {
        store.FormCreate();
        FAIL() << "the load went through";
    } catch (const settings::ERegistryException& error) {
        EXPECT_STREQ(error.what(), "Invalid data type for 'Minuta'");
    }
    EXPECT_EQ(fileText(), before);
    ASSERT_EQ(messages.messages.size(), 1u);
    // The number is the line of "oops, not a value", counted from 1 with the continuation line of
    // "List" counted as a line of its own.
    EXPECT_NE(messages.messages[0].find("(12)"), std::string::npos) << messages.messages[0];

    store.UlozNastavenia();

    std::string after = before;
    after.replace(after.find("\"Minuta\"=dword:00000005"), 23, "\"Minuta\"=\"0\"");
    // The new values go right behind the key's last value, 14 characters after the start of the
    // "Mine" line, so the blank line and the comment before the next key stay where they were.
    // "vyp" and "Hodina" keep the 2 and 21 of the file.
    after.replace(after.find("\"Mine\"=\"kept\"\n") + 14, 0,
                  "\"PoHod\"=\"0\"\n\"PoMin\"=\"0\"\n\"Aktivovat\"=\"0\"\n\"Zvuk\"=\"0\"\n"
                  "\"Tray\"=\"0\"\n\"Enter\"=\"0\"\n\"X\"=\"193\"\n\"Y\"=\"107\"\n");
    EXPECT_EQ(fileText(), after);
    // The problem is told once per run, not at every read.
    EXPECT_EQ(messages.messages.size(), 1u);
}

TEST_F(StoreOnFileTest, FileWithoutHeaderGetsOneAndKeepsItsLines) {
    writeFile("Vyp=2\n");
    store.FormCreate();
    const std::string text = fileText();
    EXPECT_TRUE(text.starts_with("REGEDIT4\nVyp=2\n\n[HKEY_CURRENT_USER\\software\\Zelvar]\n"))
        << text;
    // The file has two problems, the missing header and a line that is no value, and each is told.
    EXPECT_EQ(messages.messages.size(), 2u);
}

// A plain file takes the folder's name, so the folder cannot be made. Load and save both fail at
// "Vyp", the first value they write.
TEST_F(StoreOnFileTest, FolderThatCannotBeCreatedFailsAtTheFirstWrite) {
    QFile blocker(folder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    for (const auto& operation : {std::function<void()>([&] { store.FormCreate(); }),
                                  std::function<void()>([&] { store.UlozNastavenia(); })}) {
        try {
            operation();
            ADD_FAILURE() << "went through";
        } catch (const settings::ERegistryException& error) {
            EXPECT_STREQ(error.what(), "Failed to set data for 'Vyp'");
        }
    }
    // Position 0 means that the first event logged begins with this text. The second failure adds
    // no further message.
    EXPECT_EQ(log.events().front().find("message Priečinok"), 0u);
    EXPECT_EQ(messages.messages.size(), 1u);
}

TEST_F(RegistryFileTest, ReadOnlyFolderRefusesTheFirstWriteOfALoadAndOfASave) {
    ASSERT_TRUE(QDir().mkpath(folder()));
    const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                          QFile::ReadOther | QFile::ExeOther;
    // The owner loses the write right too, because without root the tool runs as the same user as
    // the test.
    ASSERT_TRUE(QFile::setPermissions(folder(), readOnly));

    // The file is missing, so even a load has to write its defaults and is refused.
    ToolRun load = runTool({"load", path()}, true);
    EXPECT_EQ(load.out, "error: Failed to set data for 'Vyp'");
    EXPECT_NE(load.err.find("message: "), std::string::npos) << load.err;

    // A complete file in the same folder loads, and the save is refused.
    ASSERT_TRUE(QFile::setPermissions(folder(), readOnly | QFile::WriteOwner));
    ASSERT_EQ(runTool({"load", path()}).out, "ok");
    ASSERT_TRUE(QFile::setPermissions(folder(), readOnly));
    const std::string complete = fileText();
    // With every value present the load has nothing to write, so the read-only folder does not
    // matter to it.
    EXPECT_EQ(runTool({"load", path()}, true).out, "ok");
    EXPECT_EQ(runTool({"save", path()}, true).out, "error: Failed to set data for 'Vyp'");
    EXPECT_EQ(fileText(), complete);
}

TEST_F(RegistryFileTest, FileThatCannotBeReadIsNeverWrittenOver) {
    writeFile("REGEDIT4\n\n; only for its owner\n");
    // The tool may write the file and its folder, but not read the file.
    ASSERT_TRUE(QFile::setPermissions(path(), QFile::WriteOwner | QFile::WriteOther));
    // The folder is left writable so that the refusal can only come from the file that cannot be
    // read.
    QFile::setPermissions(folder(), QFile::permissions(folder()) | QFile::WriteOther);

    const ToolRun save = runTool({"save", path()}, true);

    EXPECT_EQ(save.out, "error: Failed to set data for 'Vyp'");
    EXPECT_NE(save.err.find("sa nedá prečítať"), std::string::npos) << save.err;
    // Without root the test itself needs the read right back before it can compare the text.
    QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(fileText(), "REGEDIT4\n\n; only for its owner\n");
}

}  // namespace
}  // namespace zelvar::platform
