/*
 * Runs a table of texts through parseInteger, expecting either a 32-bit value or an EConvertError
 * whose message quotes the text unchanged, and then checks the decimal text that integerText
 * writes.
 */
#include "settings/integer_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "settings/convert_error.h"
#include "tests/support/case_names.h"

namespace zelvar::settings {
namespace {

struct Case {
    const char* text;
    std::optional<std::int32_t> value;  // nothing: a conversion error
};

// Leading spaces are skipped, but a tab or a trailing space is an error. Hexadecimal digits give
// the 32-bit pattern, so $FFFFFFFF is -1; $000000001 passes despite its nine digits, while
// $100000000 needs a 33rd bit and fails.
constexpr Case kCases[] = {
    {"25", 25},
    {"-4", -4},
    {" 7", 7},
    {"   +12", 12},
    {"007", 7},
    {"$A", 10},
    {"0x1f", 31},
    {"0X1F", 31},
    {"xff", 255},
    {"X7fffffff", 2147483647},
    {"$FFFFFFFF", -1},
    {"$80000000", -2147483647 - 1},
    {"$000000001", 1},
    {"2147483647", 2147483647},
    {"-2147483648", -2147483647 - 1},
    {"7 ", std::nullopt},
    {"", std::nullopt},
    {"   ", std::nullopt},
    {"+", std::nullopt},
    {"-", std::nullopt},
    {"1e3", std::nullopt},
    {"2147483648", std::nullopt},
    {"-2147483649", std::nullopt},
    {"99999999999999999999", std::nullopt},
    {"0x", std::nullopt},
    {"$", std::nullopt},
    {"$100000000", std::nullopt},
    {"-$A", std::nullopt},
    {"$G", std::nullopt},
    {"\t7", std::nullopt},
    {"yes", std::nullopt},
};

std::string Describe(const Case& c) {
    return '"' + test_cases::Escaped(c.text) + '"';
}
void PrintTo(const Case& c, std::ostream* out) {
    *out << Describe(c);
}

class ParseIntegerTest : public testing::TestWithParam<Case> {};

TEST_P(ParseIntegerTest, FollowsTheNumberRule) {
    const Case& c = GetParam();
    // This asks whether a value is expected at all, not whether it is nonzero.
    if (c.value) {
        EXPECT_EQ(parseInteger(c.text), *c.value);
        return;
    }
    try {
        parseInteger(c.text);
        ADD_FAILURE() << "no conversion error";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.what(), "'" + std::string(c.text) + "' is not a valid integer value");
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, ParseIntegerTest, testing::ValuesIn(kCases),
                         test_cases::NamedBy(Describe));

TEST(IntegerTextTest, WritesPlainDecimal) {
    EXPECT_EQ(integerText(0), "0");
    EXPECT_EQ(integerText(-500), "-500");
    // The lowest value is written as a subtraction because 2147483648 does not fit an int literal.
    EXPECT_EQ(integerText(-2147483647 - 1), "-2147483648");
}

}  // namespace
}  // namespace zelvar::settings
