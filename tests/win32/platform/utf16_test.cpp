/*
 * Checks the conversions between UTF-8 and UTF-16: valid texts in both directions, and one
 * malformed input for each direction.
 */
#include "win32/platform/utf16.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelvar::win32::platform {
namespace {

using namespace std::string_literals;

struct TextCase {
    std::string utf8;
    std::wstring utf16;
};

TEST(Utf16, TextsGoBothWaysUnchanged) {
    // The last case needs its s suffixes: without them the texts would end at the NUL inside.
    const std::vector<TextCase> cases{
        {"", L""},
        {"Zelvar", L"Zelvar"},
        {"Vypnutie v zadaný čas", L"Vypnutie v zadan\u00fd \u010das"},
        {"Systém Windows je spustený dlhšie", L"Syst\u00e9m Windows je spusten\u00fd dlh\u0161ie"},
        // Beyond the Basic Multilingual Plane: a surrogate pair.
        {"🐢", L"\xD83D\xDC22"},
        {"a\0b"s, L"a\0b"s},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(ToUtf16(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(ToUtf8(c.utf16), c.utf8) << c.utf8;
    }
}

TEST(Utf16, WhatIsNotValidBecomesTheReplacementCharacter) {
    // The literal is split because "\xFFb" would be read as a single escape. EF BF BD below is
    // U+FFFD in UTF-8.
    EXPECT_EQ(ToUtf16("a\xFF"
                      "b"),
              L"a\uFFFDb");
    // A lone high surrogate.
    EXPECT_EQ(ToUtf8(L"a\xD83D"
                     L"b"),
              "a\xEF\xBF\xBD"
              "b");
}

}  // namespace
}  // namespace zelvar::win32::platform
