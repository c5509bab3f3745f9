// The settings store on the real registry of the test run's Wine session,
// under the program's own key.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "settings/settings_store.h"
#include "tests/fakes/event_log.h"
#include "tests/fakes/fake_desktop.h"
#include "tests/fakes/recording_form_view.h"
#include "tests/fakes/recording_load_actions.h"
#include "tests/win32/platform/raw_registry.h"
#include "win32/platform/current_user_registry.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32::platform {
namespace {

using testing::createKeyWithoutWriteAccess;
using testing::deleteKey;
using testing::plantValue;
using testing::rawValue;
using testing::utf16Data;
using testing::valueNames;

const std::wstring kKey = L"software\\Zelvar";

class SettingsOnRegistryTest : public ::testing::Test {
protected:
    // Cleared before and after each test, so that neither an earlier run nor a failed test leaves
    // values behind.
    SettingsOnRegistryTest() { deleteKey(kKey); }
    ~SettingsOnRegistryTest() override { deleteKey(kKey); }

    // Runs one of the store's methods and turns its exception into text, so that a test can
    // compare the message; a call that throws nothing yields "no error", which then shows up in
    // the failed comparison.
    std::string errorOf(void (settings::SettingsStore::*operation)()) {
        try {
            (store.*operation)();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "no error";
    }

    // The order of these members matters: each is built from ones declared above it, and the
    // store, which uses four of them, comes last and is destroyed first.
    fakes::EventLog log;
    fakes::RecordingFormView window{log};
    fakes::RecordingLoadActions actions{log, window};
    fakes::FakeDesktop desktop;
    CurrentUserRegistry registry;
    settings::SettingsStore store{window, actions, desktop, registry};
};

struct Stored {
    const wchar_t* name;
    const wchar_t* text;
};

TEST_F(SettingsOnRegistryTest, AFirstRunCreatesTheKeyWithElevenStrings) {
    // Set before FormCreate, so that the expected X and Y belong to a known desktop.
    desktop.size = {1024, 768};
    store.FormCreate();
    constexpr std::array kFirstRun{
        Stored{L"Vyp", L"1"},   Stored{L"Hodina", L"0"}, Stored{L"Minuta", L"0"},
        Stored{L"PoHod", L"0"}, Stored{L"PoMin", L"0"},  Stored{L"Zvuk", L"0"},
        Stored{L"Tray", L"0"},  Stored{L"Enter", L"0"},  Stored{L"Aktivovat", L"0"},
        Stored{L"X", L"285"},   Stored{L"Y", L"227"},
    };
    std::vector<std::wstring> names;
    for (const Stored& value : kFirstRun) {
        names.emplace_back(value.name);
        const auto stored = rawValue(kKey, value.name);
        ASSERT_TRUE(stored) << value.name;
        EXPECT_EQ(stored->type, static_cast<std::uint32_t>(REG_SZ));
        // Compares the raw bytes, closing NUL included: "285" must take eight bytes.
        EXPECT_EQ(stored->data, utf16Data(value.text));
    }
    // Wine lists values by name, not in the order they were made; the order
    // of the writes is the settings tests' business.
    std::vector<std::wstring> found = valueNames(kKey);
    std::sort(found.begin(), found.end());
    std::sort(names.begin(), names.end());
    // Comparing the whole lists also finds a value too many, which the loop above would miss.
    EXPECT_EQ(found, names);
}

TEST_F(SettingsOnRegistryTest, ANumberValueStopsTheLoadAndTheNextSaveStoresAString) {
    // Creates the key with its strings first, so that the two planted values replace good ones.
    store.UlozNastavenia();
    // The number 5 as a little-endian DWORD.
    plantValue(kKey, L"Minuta", REG_DWORD, {5, 0, 0, 0});
    plantValue(kKey, L"Hodina", REG_SZ, utf16Data(L"$A"));
    EXPECT_EQ(errorOf(&settings::SettingsStore::FormCreate), "Invalid data type for 'Minuta'");
    // Hodina was read before Minuta stopped the load, and "$A" was taken as hexadecimal: 10.
    EXPECT_EQ(window.value("hodina"), 10);

    store.UlozNastavenia();
    const auto minuta = rawValue(kKey, L"Minuta");
    ASSERT_TRUE(minuta);
    // Writing a value replaces its type along with its data, so the DWORD is gone.
    EXPECT_EQ(minuta->type, static_cast<std::uint32_t>(REG_SZ));
    EXPECT_EQ(minuta->data, utf16Data(L"0"));
}

TEST_F(SettingsOnRegistryTest, AKeyThatCannotBeOpenedFailsAtTheFirstWrite) {
    createKeyWithoutWriteAccess(kKey);
    EXPECT_EQ(errorOf(&settings::SettingsStore::FormCreate), "Failed to set data for 'Vyp'");
    // The save fails at the same value as the first run, and neither leaves anything in the key.
    EXPECT_EQ(errorOf(&settings::SettingsStore::UlozNastavenia), "Failed to set data for 'Vyp'");
    EXPECT_TRUE(valueNames(kKey).empty());
}

}  // namespace
}  // namespace zelvar::win32::platform
