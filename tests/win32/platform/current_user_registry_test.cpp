// The registry accessor on the real registry of the test run's Wine session.
#include "win32/platform/current_user_registry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "settings/registry_exception.h"
#include "tests/win32/platform/raw_registry.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32::platform {
namespace {

using namespace std::string_literals;

using testing::createKeyWithoutWriteAccess;
using testing::deleteKey;
using testing::keyExists;
using testing::plantValue;
using testing::rawValue;
using testing::utf16Data;

const std::wstring kKey = L"software\\ZelvarTests";
const std::string kPath = "\\software\\ZelvarTests\\";

class CurrentUserRegistryTest : public ::testing::Test {
protected:
    CurrentUserRegistryTest() { deleteKey(kKey); }
    ~CurrentUserRegistryTest() override { deleteKey(kKey); }

    std::unique_ptr<settings::Registry> openTestKey() {
        auto accessor = registry.Create();
        EXPECT_TRUE(accessor->OpenKey(kPath, true));
        return accessor;
    }

    template <typename Operation>
    static std::string errorOf(Operation operation) {
        try {
            operation();
        } catch (const settings::ERegistryException& error) {
            return error.what();
        }
        return "no error";
    }

    CurrentUserRegistry registry;
};

TEST_F(CurrentUserRegistryTest, OpenKeyCreatesAMissingKeyAndABackslashStartsAtTheRoot) {
    auto accessor = registry.Create();
    ASSERT_TRUE(accessor->OpenKey(kPath, true));
    EXPECT_TRUE(keyExists(kKey));

    // Without the backslash the path goes on from the open key.
    ASSERT_TRUE(accessor->OpenKey("Ďalší", true));
    EXPECT_TRUE(keyExists(kKey + L"\\\u010Fal\u0161\u00ed"));
    accessor->WriteString("Hodnota", "1");
    EXPECT_TRUE(rawValue(kKey + L"\\\u010Fal\u0161\u00ed", L"Hodnota"));

    // With it the path starts at HKEY_CURRENT_USER again, doubled and
    // trailing backslashes notwithstanding.
    ASSERT_TRUE(accessor->OpenKey("\\software\\\\ZelvarTests\\Tretí\\", true));
    EXPECT_TRUE(keyExists(kKey + L"\\Tret\u00ed"));
    EXPECT_FALSE(keyExists(kKey + L"\\\u010Fal\u0161\u00ed\\Tret\u00ed"));
}

TEST_F(CurrentUserRegistryTest, OpenKeyWithoutCreationOpensOnlyAnExistingKey) {
    auto accessor = openTestKey();
    EXPECT_FALSE(accessor->OpenKey("\\software\\ZelvarTests\\Chýba", false));
    EXPECT_FALSE(keyExists(kKey + L"\\Ch\u00fdba"));
    // The key that was open stays open.
    accessor->WriteString("Vyp", "2");
    EXPECT_TRUE(rawValue(kKey, L"Vyp"));

    ASSERT_TRUE(accessor->OpenKey("\\software\\ZelvarTests\\Je", true));
    EXPECT_TRUE(accessor->OpenKey("\\software\\ZelvarTests\\Je", false));
}

struct WriteCase {
    const char* text;
    std::wstring stored;
};

TEST_F(CurrentUserRegistryTest, WriteStringStoresUtf16TextWithItsNulAsRegSz) {
    const std::vector<WriteCase> cases{
        {"413", L"413"},
        {"Aktívne", L"Akt\u00edvne"},
        {"", L""},
        {"🐢", L"\U0001F422"},
    };
    auto accessor = openTestKey();
    for (const WriteCase& c : cases) {
        accessor->WriteString("Hodnota", c.text);
        const auto value = rawValue(kKey, L"Hodnota");
        ASSERT_TRUE(value) << c.text;
        EXPECT_EQ(value->type, static_cast<std::uint32_t>(REG_SZ)) << c.text;
        EXPECT_EQ(value->data, utf16Data(c.stored)) << c.text;
    }
    // The registry keeps a text up to its first NUL.
    accessor->WriteString("Hodnota", std::string("ab\0cd", 5));
    EXPECT_EQ(rawValue(kKey, L"Hodnota")->data, utf16Data(L"ab"));
}

TEST_F(CurrentUserRegistryTest, WriteStringReplacesAValueOfAnotherType) {
    const DWORD five = 5;
    plantValue(kKey, L"Minuta", REG_DWORD,
               {reinterpret_cast<const std::uint8_t*>(&five),
                reinterpret_cast<const std::uint8_t*>(&five) + sizeof(five)});
    openTestKey()->WriteString("Minuta", "0");
    const auto value = rawValue(kKey, L"Minuta");
    ASSERT_TRUE(value);
    EXPECT_EQ(value->type, static_cast<std::uint32_t>(REG_SZ));
    EXPECT_EQ(value->data, utf16Data(L"0"));
}

struct ReadCase {
    const char* what;
    DWORD type;
    std::vector<std::uint8_t> data;
    const char* text;  // nullptr: the invalid data type
};

TEST_F(CurrentUserRegistryTest, ReadStringTakesStringsUpToTheirNulAndRefusesOtherTypes) {
    const std::vector<ReadCase> cases{
        {"string", REG_SZ, utf16Data(L"Akt\u00edvne"), "Aktívne"},
        {"string without its NUL", REG_SZ, utf16Data(L"22", 0), "22"},
        {"string with more after a NUL", REG_SZ, utf16Data(L"1\0zvy\u0161ok"s, 2), "1"},
        {"string of an odd size", REG_SZ, {'7', 0, '8'}, "7"},
        {"expandable string, not expanded", REG_EXPAND_SZ, utf16Data(L"%SystemRoot%"),
         "%SystemRoot%"},
        {"empty string", REG_SZ, {}, ""},
        {"empty number", REG_DWORD, {}, ""},
        {"empty binary", REG_BINARY, {}, ""},
        {"number", REG_DWORD, {5, 0, 0, 0}, nullptr},
        {"binary", REG_BINARY, {'1'}, nullptr},
        {"list of strings", REG_MULTI_SZ,
         utf16Data(L"1\0"
                   L"2"s,
                   2),
         nullptr},
        {"no type", REG_NONE, utf16Data(L"1"), nullptr},
    };
    auto accessor = openTestKey();
    for (const ReadCase& c : cases) {
        plantValue(kKey, L"Hodnota", c.type, c.data);
        if (c.text != nullptr) {
            EXPECT_EQ(accessor->ReadString("Hodnota"), c.text) << c.what;
        } else {
            EXPECT_EQ(errorOf([&] { accessor->ReadString("Hodnota"); }),
                      "Invalid data type for 'Hodnota'")
                << c.what;
        }
    }
}

TEST_F(CurrentUserRegistryTest, ValueExistsForAnyTypeAndWhateverTheCase) {
    plantValue(kKey, L"Minuta", REG_DWORD, {5, 0, 0, 0});
    plantValue(kKey, L"Poz\u00edcia", REG_SZ, utf16Data(L"1"));
    auto accessor = openTestKey();
    EXPECT_TRUE(accessor->ValueExists("Minuta"));
    EXPECT_TRUE(accessor->ValueExists("MINUTA"));
    EXPECT_TRUE(accessor->ValueExists("Pozícia"));
    EXPECT_FALSE(accessor->ValueExists("Hodina"));
    EXPECT_EQ(accessor->ReadString("pozícia"), "1");
}

TEST_F(CurrentUserRegistryTest, AMissingValueFailsToBeRead) {
    EXPECT_EQ(errorOf([&] { openTestKey()->ReadString("Chýba"); }),
              "Failed to get data for 'Chýba'");
}

TEST_F(CurrentUserRegistryTest, WithoutAnOpenKeyNothingIsReadOrWritten) {
    auto accessor = registry.Create();
    plantValue(L"", L"Vyp", REG_SZ, utf16Data(L"1"));
    EXPECT_FALSE(accessor->ValueExists("Vyp"));
    EXPECT_EQ(errorOf([&] { accessor->ReadString("Vyp"); }), "Failed to get data for 'Vyp'");
    EXPECT_EQ(errorOf([&] { accessor->WriteString("Vyp", "1"); }), "Failed to set data for 'Vyp'");

    ASSERT_TRUE(accessor->OpenKey(kPath, true));
    accessor->CloseKey();
    EXPECT_EQ(errorOf([&] { accessor->WriteString("Vyp", "1"); }), "Failed to set data for 'Vyp'");
    EXPECT_FALSE(rawValue(kKey, L"Vyp"));
    ASSERT_EQ(RegDeleteKeyValueW(HKEY_CURRENT_USER, nullptr, L"Vyp"), ERROR_SUCCESS);
}

TEST_F(CurrentUserRegistryTest, AKeyRemovedMeanwhileFailsUntilItIsOpenedAgain) {
    auto accessor = openTestKey();
    accessor->WriteString("X", "413");
    deleteKey(kKey);
    EXPECT_FALSE(accessor->ValueExists("X"));
    EXPECT_EQ(errorOf([&] { accessor->ReadString("X"); }), "Failed to get data for 'X'");
    EXPECT_EQ(errorOf([&] { accessor->WriteString("Y", "243"); }), "Failed to set data for 'Y'");

    ASSERT_TRUE(accessor->OpenKey(kPath, true));
    accessor->WriteString("Y", "243");
    EXPECT_EQ(accessor->ReadString("Y"), "243");
}

TEST_F(CurrentUserRegistryTest, AKeyThatCannotBeOpenedWithFullAccessIsNotOpen) {
    createKeyWithoutWriteAccess(kKey + L"\\Zamknut\u00fd");
    auto accessor = openTestKey();
    EXPECT_FALSE(accessor->OpenKey("Zamknutý", true));
    EXPECT_FALSE(accessor->OpenKey("\\software\\ZelvarTests\\Zamknutý", false));

    auto fresh = registry.Create();
    EXPECT_FALSE(fresh->OpenKey("\\software\\ZelvarTests\\Zamknutý", true));
    EXPECT_EQ(errorOf([&] { fresh->WriteString("Vyp", "1"); }), "Failed to set data for 'Vyp'");
}

}  // namespace
}  // namespace zelvar::win32::platform
