/*
 * Checks the rule that completes an exception's message for display: a full stop is appended only
 * when the last character sorts after ".". A closing quote therefore stays as it is, while a digit
 * or a letter gets one, and an empty message stays empty.
 */
#include "core/exception_message.h"

#include <array>

#include <gtest/gtest.h>

namespace zelvar::core {
namespace {

struct MessageCase {
    const char* message;
    const char* shown;
};

// In UTF-8 the last byte of "ť", "€" or the emoji is above 0x7F. Compared as a signed char it
// would be negative and sort before ".", and the full stop would be missing.
constexpr std::array kMessageCases{
    MessageCase{"'7 ' is not a valid integer value", "'7 ' is not a valid integer value."},
    MessageCase{"Invalid data type for 'Minuta'", "Invalid data type for 'Minuta'"},
    MessageCase{"Failed to set data for 'Vyp'", "Failed to set data for 'Vyp'"},
    MessageCase{"Ends with a full stop.", "Ends with a full stop."},
    MessageCase{"Ends with a digit 7", "Ends with a digit 7."},
    // The neighbours of ".": "/" sorts after it, "-" before it.
    MessageCase{"Ends with a slash /", "Ends with a slash /."},
    MessageCase{"Ends with a dash -", "Ends with a dash -"},
    MessageCase{"Ends with a comma,", "Ends with a comma,"},
    MessageCase{"Ends with a blank ", "Ends with a blank "},
    // Characters beyond ASCII, of two, three and four bytes in UTF-8.
    MessageCase{"Končí na ť", "Končí na ť."},
    MessageCase{"Končí na €", "Končí na €."},
    MessageCase{"Končí na 🐢", "Končí na 🐢."},
    MessageCase{"", ""},
};

TEST(ExceptionMessageText, AddsAFullStopOnlyAfterACharacterThatSortsAfterIt) {
    for (const MessageCase& c : kMessageCases) {
        EXPECT_EQ(ExceptionMessageText(c.message), c.shown) << c.message;
    }
}

}  // namespace
}  // namespace zelvar::core
