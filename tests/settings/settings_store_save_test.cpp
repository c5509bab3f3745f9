#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/settings/settings_store_fixture.h"

namespace zelvar::settings {
namespace {

using Strings = std::vector<std::string>;

TEST_F(SettingsStoreTest, SaveWritesEveryValueInTheOrderOfWriting) {
    window.selectUptime();
    for (const auto& [spin, value] :
         {std::pair{"hodina", 5}, {"Minuta", 6}, {"PoHod", 7}, {"PoMin", 8}}) {
        window.putValue(spin, value);
    }
    for (const auto& [option, ticked] :
         {std::pair{"Zvuk", false}, {"Tray", true}, {"Enter", true}, {"Aktivovat", true}}) {
        window.putChecked(option, ticked);
    }
    // Minimized into the tray: the position it returns to is what counts.
    actions.setMinimized();
    window.left = -12;
    window.top = 40;

    EXPECT_EQ(saveError(), "");

    EXPECT_EQ(registryCalls(), (Strings{
                                   "Create",
                                   "RootKey HKEY_CURRENT_USER",
                                   "OpenKey \\software\\Zelvar\\ create",
                                   "WriteString Vyp 2",
                                   "WriteString Hodina 5",
                                   "WriteString Minuta 6",
                                   "WriteString PoHod 7",
                                   "WriteString PoMin 8",
                                   "WriteString Aktivovat 1",
                                   "WriteString Zvuk 0",
                                   "WriteString Tray 1",
                                   "WriteString Enter 1",
                                   "WriteString X -12",
                                   "WriteString Y 40",
                                   "CloseKey",
                                   "Free",
                               }));
    for (const char* name : {"Vyp", "Hodina", "X"}) {
        EXPECT_EQ(registry.value(name)->type, REG_SZ) << name;
    }
}

TEST_F(SettingsStoreTest, SaveWithNeitherModeSelectedKeepsTheStoredMode) {
    registry.plantString("Vyp", "3");
    window.putChecked("Vyp1", false);

    EXPECT_EQ(saveError(), "");

    EXPECT_EQ(writes().front(), "WriteString Hodina 0");
    EXPECT_EQ(writes().size(), 10u);
    EXPECT_EQ(registry.text("Vyp"), "3");
}

TEST_F(SettingsStoreTest, RefusedWriteStopsTheSaveAtThatValue) {
    plantCompleteKey();
    registry.refusedWrites = {"PoHod"};
    window.putValue("PoMin", 9);

    EXPECT_EQ(saveError(), "Failed to set data for 'PoHod'");

    const Strings calls = registryCalls();
    EXPECT_EQ(Strings(calls.end() - 3, calls.end()),
              (Strings{"WriteString Minuta 0", "WriteString PoHod 0", "Free"}));
    EXPECT_EQ(registry.text("PoMin"), "0");
}

TEST_F(SettingsStoreTest, SaveCreatesAKeyDeletedWhileTheProgramRuns) {
    EXPECT_FALSE(registry.keyExists);
    EXPECT_EQ(saveError(), "");
    // One mode, four spin boxes, four options and two coordinates make 11.
    EXPECT_EQ(registry.valueCount(), 11u);
}

TEST_F(SettingsStoreTest, LoadAndSaveGiveBackWhatWasStored) {
    for (const auto& [name, text] : {std::pair{"Vyp", "2"},
                                     {"Hodina", "22"},
                                     {"Minuta", "30"},
                                     {"PoHod", "99"},
                                     {"PoMin", "59"},
                                     {"Zvuk", "1"},
                                     {"Tray", "1"},
                                     {"Enter", "1"},
                                     {"Aktivovat", "0"},
                                     {"X", "-500"},
                                     {"Y", "2000"}}) {
        registry.plantString(name, text);
    }
    store.FormCreate();
    // Counted before the save, because writes() covers the whole recording. Zero here means that
    // loading wrote nothing, so the list below comes from the save alone.
    const std::size_t readsOnly = writes().size();

    store.UlozNastavenia();

    EXPECT_EQ(readsOnly, 0u);
    EXPECT_EQ(writes(),
              (Strings{"WriteString Vyp 2", "WriteString Hodina 22", "WriteString Minuta 30",
                       "WriteString PoHod 99", "WriteString PoMin 59", "WriteString Aktivovat 0",
                       "WriteString Zvuk 1", "WriteString Tray 1", "WriteString Enter 1",
                       "WriteString X -500", "WriteString Y 2000"}));
}

}  // namespace
}  // namespace zelvar::settings
