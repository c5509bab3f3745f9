// The letter a caption's "&" marks, which both editions press on Alt with it.
#include "form/access_key.h"

#include <gtest/gtest.h>

#include "tests/support/case_names.h"

namespace zelvar::form {
namespace {

struct Case {
    const char* caption;
    const char* key;
};

constexpr Case kCases[] = {
    {"&OK", "O"},
    {"O&K", "K"},
    {"Zru&šiť", "š"},
    {"&Čas", "Č"},
    {"&🐢", "🐢"},
    {"&a&b", "a"},
    {"a&&b", ""},
    {"&&&b", "b"},
    {"a&&&&b", ""},
    {"Tom && &Jerry", "J"},
    {"Koniec&", ""},
    {"&&", ""},
    {"&", ""},
    {"", ""},
    {"Aktivovať", ""},
    {"& x", " "},
    // A character cut short still names only its own bytes.
    {"&\xC4", "\xC4"},
};

TEST(AccessKeyOf, TheFirstAmpersandNotDoubledMarksTheCharacterAfterIt) {
    for (const Case& c : kCases) {
        EXPECT_EQ(AccessKeyOf(c.caption), c.key) << test_cases::Escaped(c.caption);
    }
}

}  // namespace
}  // namespace zelvar::form
