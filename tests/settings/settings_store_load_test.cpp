/*
 * Drives the store's FormCreate against planted registry values and checks what reaches the
 * window, the registry and the controller's actions. All of these write to one log, so the tests
 * can compare the order of reads, writes and control changes as well as the final state. The
 * values are handled one at a time in a fixed order from Vyp to Y, which is why an error part way
 * leaves the earlier ones applied and the later ones untouched. A few tests go on to
 * UlozNastavenia to see what a save makes of the loaded state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/convert_error.h"
#include "settings/registry_exception.h"
#include "tests/settings/settings_store_fixture.h"
#include "tests/support/case_names.h"

namespace zelvar::settings {
namespace {

using Strings = std::vector<std::string>;
using namespace std::string_literals;

// These six and the ten uptime controls below are the sixteen that a change of mode enables or
// disables.
constexpr const char* kTimeOfDayControls[] = {"GroupBox1", "Label1", "Label2",
                                              "Label3",    "hodina", "Minuta"};
constexpr const char* kUptimeControls[] = {"GroupBox2", "Label6",  "Label7", "Label8", "Label9",
                                           "Label10",   "Label11", "cas",    "PoHod",  "PoMin"};
constexpr const char* kSpins[] = {"hodina", "Minuta", "PoHod", "PoMin"};
constexpr const char* kOptions[] = {"Zvuk", "Tray", "Enter", "Aktivovat"};

TEST_F(SettingsStoreTest, FirstRunWritesEveryDefaultInTheOrderOfReading) {
    EXPECT_EQ(loadError(), "");

    // Each value is looked for and, when missing, written before the next one is looked for. There
    // is no ReadString here: a default is applied without being read back.
    EXPECT_EQ(registryCalls(), (Strings{
                                   "Create",
                                   "RootKey HKEY_CURRENT_USER",
                                   "OpenKey \\software\\Zelvar\\ create",
                                   "ValueExists Vyp",
                                   "WriteString Vyp 1",
                                   "ValueExists Hodina",
                                   "WriteString Hodina 0",
                                   "ValueExists Minuta",
                                   "WriteString Minuta 0",
                                   "ValueExists PoHod",
                                   "WriteString PoHod 0",
                                   "ValueExists PoMin",
                                   "WriteString PoMin 0",
                                   "ValueExists Zvuk",
                                   "WriteString Zvuk 0",
                                   "ValueExists Tray",
                                   "WriteString Tray 0",
                                   "ValueExists Enter",
                                   "WriteString Enter 0",
                                   "ValueExists Aktivovat",
                                   "WriteString Aktivovat 0",
                                   "ValueExists X",
                                   "WriteString X 285",
                                   "ValueExists Y",
                                   "WriteString Y 227",
                                   "CloseKey",
                                   "Free",
                               }));
    EXPECT_EQ(registry.valueCount(), 11u);
}

TEST_F(SettingsStoreTest, FirstRunShowsTheInactiveTimeOfDayMode) {
    store.FormCreate();

    EXPECT_TRUE(window.checked("Vyp1"));
    EXPECT_FALSE(window.checked("Vyp2"));
    for (const char* control : kTimeOfDayControls) {
        EXPECT_TRUE(window.enabled(control)) << control;
    }
    for (const char* control : kUptimeControls) {
        EXPECT_FALSE(window.enabled(control)) << control;
    }
    for (const char* spin : kSpins) {
        EXPECT_EQ(window.value(spin), 0) << spin;
    }
    for (const char* option : kOptions) {
        EXPECT_FALSE(window.checked(option)) << option;
    }
    EXPECT_EQ(window.text("Stav"), "Neaktívne");
    EXPECT_FALSE(actions.Aktivne);
    EXPECT_FALSE(window.enabled("Label12"));
    EXPECT_FALSE(window.enabled("OKolko"));
    // Both buttons are enabled although the program is inactive: a missing Aktivovat leaves them
    // alone, while a stored "0" disables Button3.
    EXPECT_TRUE(window.enabled("Button1"));
    EXPECT_TRUE(window.enabled("Button3"));
    EXPECT_FALSE(actions.minimized);
    // The defaults are shown without running a click handler.
    EXPECT_EQ(logged({"Vyp1Click", "Vyp2Click", "Button1Click"}), Strings{});
    EXPECT_EQ(window.left, 285);
    EXPECT_EQ(window.top, 227);
}

struct DesktopCase {
    DesktopSize size;
    int left;
    int top;
};

std::string DescribeDesktop(const DesktopCase& c) {
    return "desktop " + std::to_string(c.size.width) + "x" + std::to_string(c.size.height);
}
// GoogleTest finds this overload by argument type and uses it to print the parameter in failure
// messages, in place of its raw bytes.
void PrintTo(const DesktopCase& c, std::ostream* out) {
    *out << DescribeDesktop(c);
}

// The parameter comes through WithParamInterface because the fixture is already a testing::Test;
// TestWithParam would bring in a second one.
class FirstPositionTest : public SettingsStoreTest,
                          public testing::WithParamInterface<DesktopCase> {};

TEST_P(FirstPositionTest, HalvesTheDesktopTowardZero) {
    desktop.size = GetParam().size;
    store.FormCreate();
    EXPECT_EQ(window.left, GetParam().left);
    EXPECT_EQ(window.top, GetParam().top);
    // The computed position is stored at once, so the next start reads it instead of deriving it
    // from the desktop again.
    EXPECT_EQ(registry.text("X"), std::to_string(GetParam().left));
    EXPECT_EQ(registry.text("Y"), std::to_string(GetParam().top));
}

// The left edge is half the width less 227 and the top half the height less 157. For 1024 x 768
// that is 512 - 227 = 285 and 384 - 157 = 227; for 3841 x 1081 the halves are cut to 1920 and 540,
// giving 1693 and 383.
INSTANTIATE_TEST_SUITE_P(Sizes, FirstPositionTest,
                         testing::Values(DesktopCase{{640, 480}, 93, 83},
                                         DesktopCase{{800, 600}, 173, 143},
                                         DesktopCase{{1024, 768}, 285, 227},
                                         DesktopCase{{3841, 1081}, 1693, 383},
                                         // Truncation, not rounding down: -3 div 2 is -1.
                                         DesktopCase{{-3, -3}, -228, -158}),
                         test_cases::NamedBy(DescribeDesktop));

TEST_F(SettingsStoreTest, PartialKeyWritesOnlyTheMissingValues) {
    registry.plantString("Vyp", "2");
    // Planted in lower case on purpose: the load asks for "Minuta" and must find it, since value
    // names ignore case.
    registry.plantString("minuta", "30");
    registry.plantString("Tray", "0");
    registry.plantString("X", "-500");

    EXPECT_EQ(loadError(), "");

    // Four of the eleven values are planted, so seven writes remain, still in the order of
    // reading.
    EXPECT_EQ(writes(), (Strings{"WriteString Hodina 0", "WriteString PoHod 0",
                                 "WriteString PoMin 0", "WriteString Zvuk 0", "WriteString Enter 0",
                                 "WriteString Aktivovat 0", "WriteString Y 227"}));
    EXPECT_EQ(logged({"ReadString"}),
              (Strings{"ReadString Vyp", "ReadString Minuta", "ReadString Tray", "ReadString X"}));
    EXPECT_TRUE(window.checked("Vyp2"));
    EXPECT_EQ(window.value("Minuta"), 30);
    // A stored position is taken as it is, even when it is negative.
    EXPECT_EQ(window.left, -500);
    EXPECT_EQ(registry.text("minuta"), "30");
}

TEST_F(SettingsStoreTest, UptimeModeSelectsVyp2AndSwapsTheGroups) {
    plantCompleteKey();
    // This replaces the "1" that plantCompleteKey has just planted, so it has to come after that
    // call.
    registry.plantString("Vyp", "2");

    store.FormCreate();

    // The selection, its click handler and the sixteen enablings.
    EXPECT_EQ(between("select Vyp2", "ValueExists Hodina").size(), 2u + 16u);
    EXPECT_EQ(logged({"Vyp1Click", "Vyp2Click"}), Strings{"Vyp2Click"});
    for (const char* control : kTimeOfDayControls) {
        EXPECT_FALSE(window.enabled(control)) << control;
    }
    for (const char* control : kUptimeControls) {
        EXPECT_TRUE(window.enabled(control)) << control;
    }
}

TEST_F(SettingsStoreTest, StoredTimeOfDayModeSelectsVyp1Again) {
    plantCompleteKey();
    store.FormCreate();
    // Unlike mode 2, a stored "1" runs no click handler, yet the uptime controls must still end up
    // disabled.
    EXPECT_EQ(logged({"select", "Vyp1Click", "Vyp2Click"}), Strings{"select Vyp1"});
    EXPECT_FALSE(window.enabled("PoHod"));
}

class UnknownModeTest : public SettingsStoreTest,
                        public testing::WithParamInterface<std::string> {};

TEST_P(UnknownModeTest, KeepsTheLayoutWithBothGroupsEnabled) {
    plantCompleteKey();
    registry.plantString("Vyp", GetParam());

    EXPECT_EQ(loadError(), "");

    EXPECT_TRUE(window.checked("Vyp1"));
    // The entries are matched by prefix, so "enable GroupBox" covers both groups. None of them may
    // appear, as an unknown mode touches neither the selection nor the controls.
    EXPECT_EQ(logged({"select", "enable GroupBox", "enable hodina", "enable PoHod"}), Strings{});
    EXPECT_EQ(writes(), Strings{});
    // The unknown text stays in the registry; the load writes only values that are missing.
    EXPECT_EQ(registry.text("Vyp"), GetParam());
}

// As numbers "01" and " 2" would be valid modes. They are unknown here because the mode is
// compared as text, unlike the times.
INSTANTIATE_TEST_SUITE_P(Texts, UnknownModeTest, testing::Values("3", "", "01", " 2"),
                         test_cases::NamedBy([](const std::string& text) { return text; }));

// The registry value and its spin box are named separately because they can differ in case, as
// Hodina and hodina do.
struct SpinCase {
    const char* name;
    const char* text;
    const char* spin;
    int value;
};

std::string DescribeSpin(const SpinCase& c) {
    return std::string(c.name) + " \"" + c.text + '"';
}
void PrintTo(const SpinCase& c, std::ostream* out) {
    *out << DescribeSpin(c);
}

class StoredTimeTest : public SettingsStoreTest, public testing::WithParamInterface<SpinCase> {};

TEST_P(StoredTimeTest, IsConvertedAndClampedIntoTheSpinBox) {
    plantCompleteKey();
    registry.plantString(GetParam().name, GetParam().text);
    EXPECT_EQ(loadError(), "");
    EXPECT_EQ(window.value(GetParam().spin), GetParam().value);
}

// The text is converted first and clamped afterwards: "25" becomes 23, and "$FFFFFFFF" converts to
// -1 and then becomes 0. "0x3b" is 59 and passes unchanged.
INSTANTIATE_TEST_SUITE_P(
    Texts, StoredTimeTest,
    testing::Values(SpinCase{"Hodina", "25", "hodina", 23}, SpinCase{"Hodina", "-4", "hodina", 0},
                    SpinCase{"Hodina", " 7", "hodina", 7}, SpinCase{"Hodina", "$A", "hodina", 10},
                    SpinCase{"Minuta", "$FFFFFFFF", "Minuta", 0},
                    SpinCase{"PoHod", "150", "PoHod", 99}, SpinCase{"PoMin", "0x3b", "PoMin", 59}),
    test_cases::NamedBy(DescribeSpin));

TEST_F(SettingsStoreTest, BadNumberStopsTheLoadAtItsValue) {
    plantCompleteKey();
    // The trailing space makes this a conversion error. Vyp is read before it and Minuta after it,
    // so the two values planted below show both sides of the stop.
    registry.plantString("Hodina", "7 ");
    registry.plantString("Vyp", "2");
    registry.plantString("Minuta", "12");

    try {
        store.FormCreate();
        FAIL() << "the load went through";
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "'7 ' is not a valid integer value");
    }

    const Strings calls = registryCalls();
    // The accessor is freed without a CloseKey, as the error skips the normal end of the load.
    EXPECT_EQ(Strings(calls.end() - 3, calls.end()),
              (Strings{"ValueExists Hodina", "ReadString Hodina", "Free"}));
    EXPECT_EQ(registry.liveAccessors, 0);
    // What was read before the error stays applied; the rest keeps the layout.
    EXPECT_TRUE(window.checked("Vyp2"));
    // The planted 12 was never reached.
    EXPECT_EQ(window.value("Minuta"), 0);
    // The planted X and Y were 100 and 50, so 193 and 107 are the position the window had before
    // the load.
    EXPECT_EQ(window.left, 193);
    EXPECT_EQ(window.top, 107);
}

TEST_F(SettingsStoreTest, DwordMinutaStopsAfterHodinaAndTheNextSaveReplacesIt) {
    plantCompleteKey();
    registry.plantString("Hodina", "21");
    // A four-byte number, not text: the read itself fails on the type, before any conversion.
    registry.plant("Minuta", {REG_DWORD, "\x05\0\0\0"s});

    try {
        store.FormCreate();
        FAIL() << "the load went through";
    } catch (const ERegistryException& error) {
        EXPECT_STREQ(error.what(), "Invalid data type for 'Minuta'");
    }
    EXPECT_EQ(window.value("hodina"), 21);
    // The load stopped between reading Minuta and setting its spin box, and PoHod was not even
    // looked for.
    EXPECT_EQ(logged({"ValueExists PoHod", "spin Minuta"}), Strings{});

    EXPECT_EQ(saveError(), "");
    // The save writes what the window shows, which is still 0, and the comparison covers the type
    // too: the number has become a REG_SZ.
    EXPECT_EQ(registry.value("Minuta"), stringValue("0"));
}

struct FlagCase {
    const char* text;
    const char* effect;  // "ticked", "cleared" or "kept"
};

std::string DescribeFlag(const FlagCase& c) {
    return '"' + std::string(c.text) + "\" " + c.effect;
}
void PrintTo(const FlagCase& c, std::ostream* out) {
    *out << DescribeFlag(c);
}

class StoredFlagTest : public SettingsStoreTest, public testing::WithParamInterface<FlagCase> {};

TEST_P(StoredFlagTest, TicksOnOneClearsOnZeroAndIgnoresAnythingElse) {
    plantCompleteKey();
    registry.plantString("Zvuk", GetParam().text);
    // Ticked beforehand, so that "kept" is told apart from "cleared".
    window.putChecked("Zvuk", true);

    EXPECT_EQ(loadError(), "");

    const std::string effect = GetParam().effect;
    // Both "ticked" and "kept" end ticked, because the box was ticked beforehand; the log entry
    // checked next tells them apart.
    EXPECT_EQ(window.checked("Zvuk"), effect != "cleared");
    // The putChecked call above leaves no log entry, so what is counted here is the load's own
    // change, and "kept" must give none.
    EXPECT_EQ(logged({"check Zvuk"}).size(), effect == "kept" ? 0u : 1u);
    EXPECT_EQ(writes(), Strings{});
    EXPECT_EQ(registry.text("Zvuk"), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Texts, StoredFlagTest,
                         testing::Values(FlagCase{"1", "ticked"}, FlagCase{"0", "cleared"},
                                         FlagCase{"yes", "kept"}, FlagCase{"01", "kept"},
                                         FlagCase{" 1", "kept"}, FlagCase{"", "kept"}),
                         test_cases::NamedBy(DescribeFlag));

TEST_F(SettingsStoreTest, WordInZvukStaysUntilTheNextSave) {
    plantCompleteKey();
    registry.plantString("Zvuk", "yes");
    store.FormCreate();
    EXPECT_FALSE(window.checked("Zvuk"));
    EXPECT_EQ(registry.text("Zvuk"), "yes");

    // The word left the box unticked, so the save stores "0" over it.
    store.UlozNastavenia();
    EXPECT_EQ(registry.text("Zvuk"), "0");
}

TEST_F(SettingsStoreTest, TrayStartsTheWindowMinimized) {
    plantCompleteKey();
    registry.plantString("Tray", "1");
    store.FormCreate();
    // The window is minimized straight after the tick, before Enter is looked for, so the rest of
    // the load runs with it already minimized.
    EXPECT_EQ(between("check Tray 1", "ValueExists Enter"), (Strings{"check Tray 1", "minimized"}));
}

TEST_F(SettingsStoreTest, OtherTickedOptionsLeaveTheWindowAsItIs) {
    plantCompleteKey();
    registry.plantString("Zvuk", "1");
    registry.plantString("Enter", "1");
    registry.plantString("Aktivovat", "1");
    store.FormCreate();
    EXPECT_FALSE(actions.minimized);
}

// The steps are the complete log from the look-up of Aktivovat up to that of X, so an extra or
// reordered effect fails the case.
struct ActivationCase {
    const char* name;
    const char* stored;
    std::vector<std::string> steps;
};

void PrintTo(const ActivationCase& c, std::ostream* out) {
    *out << c.name << " \"" << c.stored << '"';
}

class StoredActivationTest : public SettingsStoreTest,
                             public testing::WithParamInterface<ActivationCase> {};

TEST_P(StoredActivationTest, HasItsOwnEffects) {
    plantCompleteKey();
    registry.plantString("Aktivovat", GetParam().stored);
    EXPECT_EQ(loadError(), "");
    EXPECT_EQ(between("ValueExists Aktivovat", "ValueExists X"), GetParam().steps);
}

// Shared by a stored "0" and a missing value. Only the stored "0" goes on to set the two buttons.
const std::vector<std::string> kShowsInactive = {"Aktivne 0", "Stav Neaktívne", "check Aktivovat 0",
                                                 "enable Label12 0", "enable OKolko 0"};

std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A stored "1" ticks the box and then runs Button1Click, a "0" shows the inactive state and sets
// the buttons, and any other text has no effect after its read.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredActivationTest,
    testing::Values(ActivationCase{"Ticked",
                                   "1",
                                   {"ValueExists Aktivovat", "ReadString Aktivovat",
                                    "check Aktivovat 1", "Button1Click"}},
                    ActivationCase{"Cleared", "0",
                                   concat(concat({"ValueExists Aktivovat", "ReadString Aktivovat"},
                                                 kShowsInactive),
                                          {"enable Button1 1", "enable Button3 0"})},
                    ActivationCase{
                        "Other", "ano", {"ValueExists Aktivovat", "ReadString Aktivovat"}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(SettingsStoreTest, MissingActivationIsWrittenAndShownInactive) {
    plantCompleteKey();
    registry.remove("Aktivovat");

    store.FormCreate();

    EXPECT_EQ(between("ValueExists Aktivovat", "ValueExists X"),
              concat({"ValueExists Aktivovat", "WriteString Aktivovat 0"}, kShowsInactive));
    // The buttons stay as the layout has them.
    EXPECT_TRUE(window.enabled("Button1"));
    EXPECT_TRUE(window.enabled("Button3"));
}

TEST_F(SettingsStoreTest, ActivationFindsTheModeAndTheTimesInPlace) {
    plantCompleteKey();
    registry.plantString("Vyp", "2");
    registry.plantString("PoHod", "3");
    registry.plantString("PoMin", "45");
    registry.plantString("Aktivovat", "1");
    bool sawTarget = false;
    // The state is captured inside the handler because the order is what matters: checked after
    // the load, the mode and times would look right even if they had been set too late. The flag
    // starts false, so a handler that never runs fails as well.
    actions.onButton1Click = [&] {
        sawTarget =
            window.checked("Vyp2") && window.value("PoHod") == 3 && window.value("PoMin") == 45;
    };

    store.FormCreate();

    EXPECT_TRUE(sawTarget);
    EXPECT_TRUE(window.checked("Aktivovat"));
}

// The activation at start may show a box, whose event loop runs the tray's
// commands: a save from there must not write the layout's state over the
// values the load has not read yet.
TEST_F(SettingsStoreTest, ASaveAskedForWhileTheLoadRunsIsMadeOnceTheLoadHasEnded) {
    plantCompleteKey();
    registry.plantString("Aktivovat", "1");
    registry.plantString("X", "-500");
    registry.plantString("Y", "2000");
    // The handler runs while Aktivovat is being applied, before X and Y are read, so a save made
    // right here would store the position from before the load.
    actions.onButton1Click = [this] {
        EXPECT_TRUE(store.loading());
        store.UlozNastavenia();
    };

    EXPECT_EQ(loadError(), "");
    EXPECT_FALSE(store.loading());
    // The request made inside the handler has written nothing so far; it is only remembered.
    EXPECT_EQ(writes(), Strings{});

    store.saveAfterLoad();
    // All eleven values are written now, from a window that has the loaded position, so X and Y
    // keep their planted texts.
    EXPECT_EQ(writes().size(), 11u);
    EXPECT_EQ(registry.text("X"), "-500");
    EXPECT_EQ(registry.text("Y"), "2000");
    EXPECT_EQ(registry.text("Aktivovat"), "1");

    // It is made once, and a load that ended on an error has ended too.
    store.saveAfterLoad();
    // The log has not been cleared, so a total still at eleven means the second call wrote
    // nothing.
    EXPECT_EQ(writes().size(), 11u);
    // This load fails at Hodina, well before the activation, and must still reset the loading
    // state; otherwise later saves would be put off as well.
    registry.plantString("Hodina", "x");
    EXPECT_EQ(loadError(), "'x' is not a valid integer value");
    EXPECT_FALSE(store.loading());
}

TEST_F(SettingsStoreTest, KeyThatCannotBeCreatedFailsAtTheFirstWrite) {
    registry.keyCanBeCreated = false;

    // Failing to open the key raises no error of its own. Vyp then counts as missing, and writing
    // its default is what fails.
    EXPECT_EQ(loadError(), "Failed to set data for 'Vyp'");
    EXPECT_EQ(writes(), Strings{"WriteString Vyp 1"});
    // The write comes before the window is touched, so no control has changed.
    EXPECT_EQ(logged({"select", "enable", "spin", "check"}), Strings{});

    // Cleared so that the writes compared below are the save's alone.
    log.clear();
    EXPECT_EQ(saveError(), "Failed to set data for 'Vyp'");
    EXPECT_EQ(writes(), Strings{"WriteString Vyp 1"});
}

}  // namespace
}  // namespace zelvar::settings
