/*
 * Checks both directions between registry data and text: readStringData turns a typed value into
 * text or throws ERegistryException naming the value, and stringValue builds the REG_SZ data to
 * store.
 */
#include "settings/registry_value.h"

#include <gtest/gtest.h>

#include <string>

#include "settings/registry_exception.h"
#include "tests/support/case_names.h"

namespace zelvar::settings {
namespace {

using namespace std::string_literals;

struct Case {
    RegistryValue value;
    const char* text;  // nullptr: refused as of the wrong type
};

// The s suffix keeps the NUL bytes inside the literals. Text ends at the first NUL, so the data of
// "1", NUL, "junk" reads as "1", and a missing NUL is accepted. Empty data reads as empty text
// even for REG_DWORD and REG_BINARY.
const Case kCases[] = {
    {{REG_SZ, "12\0"s}, "12"},
    {{REG_SZ, "12"s}, "12"},
    {{REG_SZ, "1\0junk\0"s}, "1"},
    {{REG_EXPAND_SZ, "%HOME%\0"s}, "%HOME%"},
    {{REG_SZ, ""s}, ""},
    {{REG_DWORD, ""s}, ""},
    {{REG_BINARY, ""s}, ""},
    {{REG_DWORD, "\x05\0\0\0"s}, nullptr},
    {{REG_BINARY, "1\0"s}, nullptr},
    {{REG_MULTI_SZ, "1\0\0"s}, nullptr},
    {{REG_NONE, "1\0"s}, nullptr},
};

std::string Describe(const Case& c) {
    return "type " + std::to_string(c.value.type) + " \"" + test_cases::Escaped(c.value.data) + '"';
}
void PrintTo(const Case& c, std::ostream* out) {
    *out << Describe(c);
}

class ReadStringDataTest : public testing::TestWithParam<Case> {};

TEST_P(ReadStringDataTest, TakesStringsAndRefusesOtherTypes) {
    const Case& c = GetParam();
    // Only a null pointer means refusal; an empty text is a proper expected result.
    if (c.text) {
        EXPECT_EQ(readStringData(c.value, "Minuta"), c.text);
        return;
    }
    try {
        readStringData(c.value, "Minuta");
        ADD_FAILURE() << "read a value of type " << c.value.type;
    } catch (const ERegistryException& error) {
        EXPECT_STREQ(error.what(), "Invalid data type for 'Minuta'");
    }
}

INSTANTIATE_TEST_SUITE_P(Values, ReadStringDataTest, testing::ValuesIn(kCases),
                         test_cases::NamedBy(Describe));

TEST(StringValueTest, StoresTheTextWithItsTerminatingNul) {
    EXPECT_EQ(stringValue("-500"), (RegistryValue{REG_SZ, "-500\0"s}));
    // Even an empty text is stored as one byte, its NUL.
    EXPECT_EQ(stringValue(""), (RegistryValue{REG_SZ, "\0"s}));
}

}  // namespace
}  // namespace zelvar::settings
