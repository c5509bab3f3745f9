// Where the registry accessor's OpenKey path leads, for the Windows registry
// and the settings file alike.
#include "settings/key_path.h"

#include <gtest/gtest.h>

#include "tests/support/case_names.h"

namespace zelvar::settings {
namespace {

// The flag keyOpen matters only for fromRoot; the path in below depends on the text alone.
struct Case {
    const char* path;
    bool keyOpen;
    bool fromRoot;
    const char* below;
};

// Runs of backslashes count as one separator, and those at either end leave no empty name, while
// spaces and dots belong to a name. A path of backslashes only leads to the root itself, with
// nothing below it.
constexpr Case kCases[] = {
    {"\\software\\Zelvar", true, true, "software\\Zelvar"},
    {"\\software\\Zelvar", false, true, "software\\Zelvar"},
    {"Ďalší", true, false, "Ďalší"},
    {"Ďalší", false, true, "Ďalší"},
    {"\\software\\\\ZelvarTests\\Tretí\\", true, true, "software\\ZelvarTests\\Tretí"},
    {"a\\\\\\b\\\\", true, false, "a\\b"},
    {"\\\\software", true, true, "software"},
    {"", true, false, ""},
    {"", false, true, ""},
    {"\\", true, true, ""},
    {"\\\\\\", true, true, ""},
    {"Zelvar", true, false, "Zelvar"},
    {"a b\\c.d", true, false, "a b\\c.d"},
};

TEST(KeyPath, ABackslashOrNoOpenKeyStartsAtTheRootAndEmptyNamesAreDropped) {
    for (const Case& c : kCases) {
        // The trace tells apart rows that share a path and differ only in keyOpen.
        SCOPED_TRACE(test_cases::Escaped(c.path) + (c.keyOpen ? " with a key open" : ""));
        EXPECT_EQ(StartsAtRoot(c.path, c.keyOpen), c.fromRoot);
        EXPECT_EQ(SubKeyPath(c.path), c.below);
    }
}

}  // namespace
}  // namespace zelvar::settings
