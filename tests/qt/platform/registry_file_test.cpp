/*
 * Checks what reaches the settings file when values go through registry accessors, from a single
 * accessor up to a whole load and save by the settings store. A typical test prepares the file's
 * bytes, opens a key or runs the store, and compares the resulting bytes, the notices and the
 * counts of reads, locks and writes. An accessor works on what it read when the key was opened,
 * takes the lock at its first write and puts its values into the file together when the key
 * closes. The file is therefore compared after the accessor is closed or gone, and the order of
 * these steps matters.
 */
#include "qt/platform/registry_file.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "qt/platform/text_encoding.h"
#include "settings/convert_error.h"
#include "settings/registry_exception.h"
#include "settings/settings_store.h"
#include "tests/fakes/fake_desktop.h"
#include "tests/fakes/recording_form_view.h"
#include "tests/fakes/recording_load_actions.h"
#include "tests/qt/platform/registry_file_fixture.h"

namespace zelvar::platform {
namespace {

using Strings = std::vector<std::string>;
using Counts = CountingFileSystem::Counts;
using namespace std::string_literals;

// The spelling that a new key gets. A file that already has the key in other letter case, such as
// SOFTWARE, keeps its own spelling.
constexpr const char* kSection = "[HKEY_CURRENT_USER\\software\\Zelvar]\n";

// A set XDG_CONFIG_HOME is itself the base folder; without it the base is .config in the home
// folder.
TEST_F(RegistryFileTest, DefaultPathFollowsXdgConfigHome) {
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    EXPECT_EQ(RegistryFile::defaultPath(), home.path() + QStringLiteral("/Zelvar/user.reg"));
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(RegistryFile::defaultPath(),
              QDir::homePath() + QStringLiteral("/.config/Zelvar/user.reg"));
    qputenv("XDG_CONFIG_HOME", saved);
}

TEST_F(RegistryFileTest, ValuesWrittenByOneAccessorAreReadByTheNext) {
    RegistryFile file(path(), files, notices);
    {
        // The inner block ends the first accessor, so what is read below comes from the file and
        // not from its memory.
        const auto registry = file.Create();
        registry->setRootKey(settings::RootKey::HKEY_CURRENT_USER);
        EXPECT_TRUE(registry->OpenKey("\\software\\Zelvar\\", true));
        registry->WriteString("Vyp", "2");
        registry->WriteString("X", "-500");
        // Names match without regard to case, so this replaces the "2" written above. The file
        // keeps the first spelling and the place of the value: "Vyp"="1" comes before X.
        registry->WriteString("vyp", "1");
        registry->CloseKey();
        // With the key closed no value is found, even one just written.
        EXPECT_FALSE(registry->ValueExists("Vyp"));
    }
    const auto registry = openKey(file);
    EXPECT_TRUE(registry->ValueExists("VYP"));
    EXPECT_EQ(registry->ReadString("Vyp"), "1");
    EXPECT_EQ(registry->ReadString("X"), "-500");
    EXPECT_FALSE(registry->ValueExists("Y"));
    // A missing value is an error for ReadString, so a caller that wants a default has to ask
    // ValueExists first.
    EXPECT_THROW(registry->ReadString("Y"), settings::ERegistryException);

    EXPECT_EQ(fileText(),
              std::string("REGEDIT4\n\n") + kSection + "\"Vyp\"=\"1\"\n\"X\"=\"-500\"\n");
    // Neither the lock nor a temporary file is left behind.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"user.reg"});
    EXPECT_EQ(notices.texts, Strings{});
}

// The key is missing and may not be created, so OpenKey returns false, and not even an empty file
// appears.
TEST_F(RegistryFileTest, OpeningAnExistingKeyWithoutCreationWritesNothing) {
    RegistryFile file(path(), files, notices);
    const auto registry = file.Create();
    EXPECT_FALSE(registry->OpenKey("\\software\\Zelvar\\", false));
    EXPECT_FALSE(QFile::exists(path()));
}

// One store on one RegistryFile stands for one run of the program, which matters for notices that
// are told once per run. Members are built in the order of declaration, so the store has to stay
// below everything it is given.
class StoreOnFileTest : public RegistryFileTest {
protected:
    fakes::RecordingFormView window{log};
    fakes::RecordingLoadActions actions{log, window};
    fakes::FakeDesktop desktop;
    RegistryFile file{path(), files, notices};
    settings::SettingsStore store{window, actions, desktop, file};
};

TEST_F(StoreOnFileTest, FirstRunAndSaveGiveTheFileItsElevenValues) {
    // The expected X of 173 and Y of 143 belong to this desktop size, so it has to be set before
    // the load.
    desktop.size = {800, 600};
    store.FormCreate();
    const std::string firstRun = std::string("REGEDIT4\n\n") + kSection +
                                 "\"Vyp\"=\"1\"\n\"Hodina\"=\"0\"\n\"Minuta\"=\"0\"\n"
                                 "\"PoHod\"=\"0\"\n\"PoMin\"=\"0\"\n\"Zvuk\"=\"0\"\n"
                                 "\"Tray\"=\"0\"\n\"Enter\"=\"0\"\n\"Aktivovat\"=\"0\"\n"
                                 "\"X\"=\"173\"\n\"Y\"=\"143\"\n";
    EXPECT_EQ(fileText(), firstRun);

    window.putValue("hodina", 22);
    window.putChecked("Enter", true);
    store.UlozNastavenia();
    std::string saved = firstRun;
    // A save changes values where they stand, so the expected text is the first run's with two
    // pieces replaced: 12 characters for "Hodina"="0" and 11 for "Enter"="0".
    saved.replace(saved.find("\"Hodina\"=\"0\""), 12, "\"Hodina\"=\"22\"");
    saved.replace(saved.find("\"Enter\"=\"0\""), 11, "\"Enter\"=\"1\"");
    EXPECT_EQ(fileText(), saved);
}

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

    // Vyp and Hodina are there and get read, then Minuta turns out to be a number where a string
    // is needed. No default was written before that, so the file stays as it was.
    EXPECT_EQ(registryError([&] { store.FormCreate(); }), "Invalid data type for 'Minuta'");
    EXPECT_EQ(fileText(), before);
    ASSERT_EQ(notices.texts.size(), 1u);
    EXPECT_NE(notices.texts[0].find("(12)"), std::string::npos) << notices.texts[0];

    store.UlozNastavenia();

    std::string after = before;
    // The save turns the number into a string in the same place; 23 is the length of the old text.
    // Vyp and Hodina do not change, since the load had put 2 and 21 into the window before it
    // stopped.
    after.replace(after.find("\"Minuta\"=dword:00000005"), 23, "\"Minuta\"=\"0\"");
    // The missing values go in after the last value of the key, ahead of the blank line and the
    // comment that follow. The offset 14 is the length of the "Mine" line with its line end. They
    // stand in the order of saving, where Aktivovat comes before Zvuk, unlike in a first run.
    after.replace(after.find("\"Mine\"=\"kept\"\n") + 14, 0,
                  "\"PoHod\"=\"0\"\n\"PoMin\"=\"0\"\n\"Aktivovat\"=\"0\"\n\"Zvuk\"=\"0\"\n"
                  "\"Tray\"=\"0\"\n\"Enter\"=\"0\"\n\"X\"=\"193\"\n\"Y\"=\"107\"\n");
    EXPECT_EQ(fileText(), after);
    // The problem is told once per run, not at every read.
    EXPECT_EQ(notices.texts.size(), 1u);
}

TEST_F(StoreOnFileTest, FileWithoutHeaderGetsOneAndKeepsItsLines) {
    writeFile("Vyp=2\n[HKEY_CURRENT_USER\\Software\\Other]\n");
    store.FormCreate();
    const std::string text = fileText();
    // The line "Vyp=2" stands before any key and is not read as a value, so it stays and the
    // program's key is added at the end. The key line of the other program is what makes this a
    // registry file; "Vyp=2" alone is refused in a later test.
    EXPECT_TRUE(
        text.starts_with("REGEDIT4\nVyp=2\n[HKEY_CURRENT_USER\\Software\\Other]\n\n"
                         "[HKEY_CURRENT_USER\\software\\Zelvar]\n"))
        << text;
    // One notice is for the missing header, the other for the line that is not understood.
    EXPECT_EQ(notices.texts.size(), 2u);
}

TEST_F(StoreOnFileTest, FolderThatCannotBeCreatedFailsAtTheFirstWrite) {
    // A plain file in the folder's place makes creating the folder fail, whatever rights the test
    // runs with.
    QFile blocker(folder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    EXPECT_EQ(registryError([&] { store.FormCreate(); }), "Failed to set data for 'Vyp'");
    EXPECT_EQ(registryError([&] { store.UlozNastavenia(); }), "Failed to set data for 'Vyp'");
    // The notice is the first event in the log, and position 0 means that the event begins with
    // this text. The save fails in the same way but does not tell it again.
    EXPECT_EQ(log.events().front().find("notice Priečinok"), 0u);
    EXPECT_EQ(notices.texts.size(), 1u);
}

TEST_F(RegistryFileTest, ReadOnlyFolderRefusesTheFirstWriteOfALoadAndOfASave) {
    ASSERT_TRUE(QDir().mkpath(folder()));
    const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                          QFile::ReadOther | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(folder(), readOnly));

    // There is no file yet, so the load has to write its defaults and fails at the first.
    ToolRun load = runTool({"load", path()}, true);
    EXPECT_EQ(load.out, "error: Failed to set data for 'Vyp'");
    EXPECT_NE(load.err.find("notice: "), std::string::npos) << load.err;

    // A complete file in the same folder loads, and the save is refused.
    ASSERT_TRUE(QFile::setPermissions(folder(), readOnly | QFile::WriteOwner));
    ASSERT_EQ(runTool({"load", path()}).out, "ok");
    ASSERT_TRUE(QFile::setPermissions(folder(), readOnly));
    const std::string complete = fileText();
    EXPECT_EQ(runTool({"load", path()}, true).out, "ok");
    EXPECT_EQ(runTool({"save", path()}, true).out, "error: Failed to set data for 'Vyp'");
    EXPECT_EQ(fileText(), complete);
}

TEST_F(RegistryFileTest, FileThatCannotBeReadIsNeverWrittenOver) {
    writeFile("REGEDIT4\n\n; only for its owner\n");
    // The tool may write the file and its folder, but not read the file.
    ASSERT_TRUE(QFile::setPermissions(path(), QFile::WriteOwner | QFile::WriteOther));
    QFile::setPermissions(folder(), QFile::permissions(folder()) | QFile::WriteOther);

    const ToolRun save = runTool({"save", path()}, true);

    // Contents that could not be read could not be carried over to the new file, so the save is
    // refused although writing is permitted.
    EXPECT_EQ(save.out, "error: Failed to set data for 'Vyp'");
    EXPECT_NE(save.err.find("sa nedá prečítať"), std::string::npos) << save.err;
    // The test has to read the file itself to compare it.
    QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(fileText(), "REGEDIT4\n\n; only for its owner\n");
}

// The eleven values of a saved run, in the order of reading.
std::string savedKey(const std::string& lineEnd = "\n") {
    // The line end is a parameter so that the same values can also make a CRLF file.
    std::string key;
    for (const char* line :
         {"\"Vyp\"=\"1\"", "\"Hodina\"=\"22\"", "\"Minuta\"=\"30\"", "\"PoHod\"=\"0\"",
          "\"PoMin\"=\"0\"", "\"Zvuk\"=\"0\"", "\"Tray\"=\"0\"", "\"Enter\"=\"0\"",
          "\"Aktivovat\"=\"0\"", "\"X\"=\"-500\"", "\"Y\"=\"40\""}) {
        key += line + lineEnd;
    }
    return key;
}

TEST_F(StoreOnFileTest, ALoadReadsOnceAndASaveWritesOnceAndOnlyWhenSomethingChanged) {
    desktop.size = {800, 600};
    // take() hands out the counts and starts again from zero, so each check covers just the step
    // before it. Counts left out of an expectation are zero.
    store.FormCreate();
    // The first run writes its eleven defaults, together.
    EXPECT_EQ(files.take(), (Counts{.reads = 1, .locks = 1, .writes = 1, .folderSyncs = 1}));
    store.FormCreate();
    EXPECT_EQ(files.take(), (Counts{.reads = 1}));

    store.UlozNastavenia();
    // The save takes the lock at its first value, but as all values equal those in the file,
    // nothing is written. Taking the lock costs no second read while the file is unchanged.
    EXPECT_EQ(files.take(), (Counts{.reads = 1, .locks = 1}));
    const std::string unchanged = fileText();

    window.left = 12;
    window.top = 34;
    store.UlozNastavenia();
    EXPECT_EQ(files.take(), (Counts{.reads = 1, .locks = 1, .writes = 1, .folderSyncs = 1}));
    std::string moved = unchanged;
    // The two lines are replaced as one piece: 9 characters for X, a line end and 9 for Y make 19.
    moved.replace(moved.find("\"X\"=\"173\"\n\"Y\"=\"143\""), 19, "\"X\"=\"12\"\n\"Y\"=\"34\"");
    EXPECT_EQ(fileText(), moved);
}

TEST_F(StoreOnFileTest, ALoadThatStopsAtAnErrorKeepsTheDefaultsItWroteBefore) {
    // The space after the 7 makes the conversion fail. Vyp is read before Hodina and is missing,
    // so its default is already waiting to be written when the load stops.
    writeFile(std::string("REGEDIT4\n\n") + kSection + "\"Hodina\"=\"7 \"\n\"X\"=\"-500\"\n");
    EXPECT_THROW(store.FormCreate(), settings::EConvertError);
    EXPECT_EQ(files.take(), (Counts{.reads = 1, .locks = 1, .writes = 1, .folderSyncs = 1}));
    // Vyp comes last because a new value goes to the end of its key. None of the values after
    // Hodina was reached, so no other default appears.
    EXPECT_EQ(fileText(), std::string("REGEDIT4\n\n") + kSection +
                              "\"Hodina\"=\"7 \"\n\"X\"=\"-500\"\n\"Vyp\"=\"1\"\n");
}

TEST_F(StoreOnFileTest, AWriteThatFailsAtTheCloseNamesTheFirstValueThatDidNotReachTheFile) {
    writeFile(std::string("REGEDIT4\n\n") + kSection + savedKey());
    store.FormCreate();
    // From here on a write fails with this text, which has to reach the user unchanged.
    files.writeFailure = "Na disku nie je miesto.";
    window.putValue("PoMin", 5);
    window.top = 41;

    // Just PoMin and Y differ from the file, but the save hands over all values and they reach the
    // file together or not at all, so the error names the first one handed over.
    EXPECT_EQ(registryError([&] { store.UlozNastavenia(); }), "Failed to set data for 'Vyp'");
    EXPECT_EQ(fileText(), std::string("REGEDIT4\n\n") + kSection + savedKey());
    EXPECT_EQ(notices.texts, Strings{"Na disku nie je miesto."});
}

TEST_F(StoreOnFileTest, AStrayLineIsToldOnceAndTheLoadAppliesEveryValue) {
    const std::string stray =
        std::string("REGEDIT4\n\n") + kSection + "left by another tool\n" + savedKey();
    writeFile(stray);
    store.FormCreate();
    EXPECT_EQ(window.value("hodina"), 22);
    EXPECT_EQ(window.left, -500);
    EXPECT_EQ(window.top, 40);
    // The window holds what was loaded, so this save changes nothing and the stray line stays. The
    // second load meets that line again without a second notice.
    store.UlozNastavenia();
    store.FormCreate();
    ASSERT_EQ(notices.texts.size(), 1u);
    EXPECT_NE(notices.texts[0].find("nerozumie (4)"), std::string::npos) << notices.texts[0];
    EXPECT_EQ(fileText(), stray);
}

TEST_F(StoreOnFileTest, AFileWithoutHeaderThatHoldsTheKeyGetsTheHeaderAtTheNextSave) {
    const std::string headerless = "[HKEY_CURRENT_USER\\software\\Zelvar]\r\n" + savedKey("\r\n");
    writeFile(headerless);
    store.FormCreate();
    store.UlozNastavenia();
    // The load had all values and left the file alone. The save adds the header although no value
    // changed, with the CRLF that the file uses.
    EXPECT_EQ(fileText(), "REGEDIT4\r\n" + headerless);
    ASSERT_EQ(notices.texts.size(), 1u);

    // Notices are told once per RegistryFile, so it takes a new one with its own list to show that
    // the repaired file gives no more cause for them.
    fakes::RecordingNotices nextRun{log};
    RegistryFile next{path(), files, nextRun};
    const auto registry = openKey(next);
    EXPECT_EQ(registry->ReadString("X"), "-500");
    EXPECT_EQ(nextRun.texts, Strings{});
}

// The registry editor's export of today: UTF-16LE with a byte order mark, CRLF.
const std::string kExported =
    "\uFEFFWindows Registry Editor Version 5.00\r\n"
    "\r\n"
    "[HKEY_CURRENT_USER\\Software\\Other]\r\n"
    "\"Path\"=\"C:\\\\Program Files\\\\\u017delva\"\r\n"
    "\r\n"
    "[HKEY_CURRENT_USER\\Software\\Zelvar]\r\n"
    "\"Vyp\"=\"2\"\r\n"
    "\"Hodina\"=\"0\"\r\n"
    "\"Minuta\"=\"0\"\r\n"
    "\"PoHod\"=\"150\"\r\n"
    "\"PoMin\"=\"45\"\r\n"
    "\"Zvuk\"=\"1\"\r\n"
    "\"Tray\"=\"0\"\r\n"
    "\"Aktivovat\"=\"0\"\r\n"
    "\"X\"=\"-500\"\r\n"
    "\"Y\"=\"40\"\r\n"
    "\r\n";

// Both encodings have to come back as they were, with the byte order mark, the long header and the
// CRLF line ends. The key is spelled "Software" here and is still found.
TEST_F(RegistryFileTest, AFileOfTheRegistryEditorLoadsAndStaysOneAfterTheSave) {
    for (const bool utf16 : {true, false}) {
        SCOPED_TRACE(utf16 ? "UTF-16LE" : "UTF-8");
        const std::string bytes = utf16 ? utf8ToUtf16le(kExported).value() : kExported;
        writeFile(bytes);
        fakes::RecordingFormView window{log};
        fakes::RecordingLoadActions actions{log, window};
        fakes::FakeDesktop desktop;
        RegistryFile file{path(), files, notices};
        settings::SettingsStore store{window, actions, desktop, file};
        store.FormCreate();
        EXPECT_TRUE(window.checked("Vyp2"));
        // The file says 150, but the window's field takes 99 at most. The save then writes the 99,
        // as the expected text below shows.
        EXPECT_EQ(window.value("PoHod"), 99);
        EXPECT_EQ(window.value("PoMin"), 45);
        EXPECT_TRUE(window.checked("Zvuk"));
        EXPECT_EQ(window.left, -500);

        window.putValue("hodina", 21);
        store.UlozNastavenia();

        // The missing "Enter" came with the load, the rest with the save.
        std::string expected = kExported;
        // Each pair is a text and its replacement. The last one adds Enter right after Y, before
        // the blank line that ends the key.
        for (const auto& [from, to] :
             {std::pair{"\"Hodina\"=\"0\"", "\"Hodina\"=\"21\""},
              {"\"PoHod\"=\"150\"", "\"PoHod\"=\"99\""},
              {"\"Y\"=\"40\"\r\n", "\"Y\"=\"40\"\r\n\"Enter\"=\"0\"\r\n"}}) {
            expected.replace(expected.find(from), std::string(from).size(), to);
        }
        EXPECT_EQ(fileText(), utf16 ? utf8ToUtf16le(expected).value() : expected);
        EXPECT_EQ(notices.texts, Strings{});
    }
}

// A file in neither form, and what is no registry file at all (whoever's
// file it is), never gains a header and the program's key.
TEST_F(RegistryFileTest, AFileInNeitherFormIsToldAndNeverWrittenOver) {
    // In order: an unknown header, the old header in UTF-16, an odd number of bytes, and UTF-16
    // without a byte order mark, whose literal needs the s suffix to keep its zero bytes. The last
    // four have neither a header nor a key line, which sets them apart from the files above that
    // merely lack the header.
    const std::pair<std::string, const char*> neither[] = {
        {"REGEDIT5\n\n[HKEY_CURRENT_USER\\software\\Zelvar]\n\"Vyp\"=\"2\"\n", "formáte"},
        {utf8ToUtf16le("\uFEFFREGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\software\\Zelvar]\r\n").value(),
         "formáte"},
        {utf8ToUtf16le(kExported).value() + "\r", "nie je text"},
        {"W\0i\0n\0d\0o\0w\0s\0"s, "nie je text"},
        {"root:x:0:0:root:/root:/bin/bash\nuser:x:1000:1000::/home/user:/bin/sh\n",
         "nie je súbor registra"},
        {"Vyp=2\n", "nie je súbor registra"},
        {"\n; notes only\n", "nie je súbor registra"},
        {"\"Vyp\"=\"1\"\n\"Hodina\"=\"22\"\n", "nie je súbor registra"},
    };
    for (const auto& [bytes, why] : neither) {
        SCOPED_TRACE(bytes);
        writeFile(bytes);
        fakes::RecordingFormView window{log};
        fakes::RecordingLoadActions actions{log, window};
        fakes::FakeDesktop desktop;
        fakes::RecordingNotices told{log};
        RegistryFile file{path(), files, told};
        settings::SettingsStore store{window, actions, desktop, file};
        // No value can be taken from such a file, so the load already tries to write a default and
        // is refused.
        EXPECT_EQ(registryError([&] { store.FormCreate(); }), "Failed to set data for 'Vyp'");
        EXPECT_EQ(registryError([&] { store.UlozNastavenia(); }), "Failed to set data for 'Vyp'");
        EXPECT_EQ(fileText(), bytes);
        // The load and the save both fail, but the reason is told once.
        ASSERT_EQ(told.texts.size(), 1u);
        EXPECT_NE(told.texts[0].find("nezapíše"), std::string::npos) << told.texts[0];
        EXPECT_NE(told.texts[0].find(why), std::string::npos) << told.texts[0];
    }
    // Over all the cases the refusal comes before the lock is even tried, so no lock file appears
    // beside a file that is not the program's.
    EXPECT_EQ(files.counts.writes, 0);
    EXPECT_EQ(files.counts.locks, 0);
}

TEST_F(RegistryFileTest, AnAccessorHoldsTheLockFromItsFirstWriteToTheCloseOfTheKey) {
    RegistryFile file(path(), files, notices);
    // With no time to wait for the lock, the second writer fails at once instead of holding up the
    // test.
    CountingFileSystem impatient{std::chrono::milliseconds(0)};
    fakes::RecordingNotices otherNotices{log};
    RegistryFile other(path(), impatient, otherNotices);

    // Both accessors read the file before either writes. Opening a key takes no lock, so the
    // second can open while the first is still to write.
    const auto first = openKey(file);
    const auto second = openKey(other);
    first->WriteString("Vyp", "2");
    // The refusal comes at the write itself, not at the close, so the caller learns which value
    // was not taken.
    EXPECT_EQ(registryError([&] { second->WriteString("X", "1"); }), "Failed to set data for 'X'");
    ASSERT_EQ(otherNotices.texts.size(), 1u);
    EXPECT_NE(otherNotices.texts[0].find("má zamknutý iný program"), std::string::npos);
    first->WriteString("Y", "3");
    first->CloseKey();

    // The refused accessor can still be used once the lock is free. What it read is out of date by
    // now, so it has to read again under the lock, or Vyp and Y would be lost.
    second->WriteString("X", "1");
    second->CloseKey();
    const auto reader = openKey(file);
    EXPECT_EQ(reader->ReadString("Vyp"), "2");
    EXPECT_EQ(reader->ReadString("X"), "1");
    EXPECT_EQ(reader->ReadString("Y"), "3");
}

TEST_F(RegistryFileTest, AWriterThatCameBetweenTheReadAndTheFirstWriteKeepsItsValues) {
    RegistryFile file(path(), files, notices);
    // This accessor reads while there is no file, so it knows nothing of the value written next.
    const auto late = openKey(file);
    {
        const auto early = openKey(file);
        // There is no CloseKey here: the end of the block destroys the accessor, and that too
        // brings its value into the file.
        early->WriteString("Hodina", "5");
    }
    files.take();

    late->WriteString("X", "1");
    late->CloseKey();

    // The earlier counts were dropped above, so the one read is the one made after taking the
    // lock, because the file had changed since the key was opened.
    EXPECT_EQ(files.take(), (Counts{.reads = 1, .locks = 1, .writes = 1, .folderSyncs = 1}));
    // Hodina stands first because it was already in the file when X was added.
    EXPECT_EQ(fileText(),
              std::string("REGEDIT4\n\n") + kSection + "\"Hodina\"=\"5\"\n\"X\"=\"1\"\n");
}

}  // namespace
}  // namespace zelvar::platform
