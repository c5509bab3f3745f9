/*
 * Checks how RegistryText parses the text of a registry file, looks values up, changes them and
 * writes the file back. Most tests take the same path: bytes go through parse, then find or set,
 * and serialize must return the input with nothing altered but the changed value. The first half
 * works mainly on REGEDIT4 texts, with tables of single lines, of files that get a value added and
 * of written formats. The second half covers how the form and encoding are recognised, the 5.00
 * form in UTF-16LE and UTF-8, and files that are refused. Expected data are raw registry bytes, so
 * strings carry their closing NUL and numbers are little-endian.
 */
#include "qt/platform/registry_text.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "qt/platform/text_encoding.h"
#include "tests/support/case_names.h"

namespace zelvar::platform {
namespace {

using namespace std::string_literals;
using settings::RegistryValue;
using Problem = RegistryTextProblem;
using Form = RegistryText::Form;
using Encoding = RegistryText::Encoding;

// Spelled differently from the "SOFTWARE\\zelvar" section of kHandWritten, so each lookup there
// through kKey also proves that key names match without regard to case. Where a set has to create
// the key, this spelling is the one written to the file.
constexpr const char* kKey = "HKEY_CURRENT_USER\\software\\Zelvar";

// A file as a person or another program may have left it.
const std::string kHandWritten =
    "REGEDIT4\n"
    "\n"
    "; kept by hand\n"
    "[HKEY_CURRENT_USER\\Software\\Other]\n"
    "\"Path\"=\"C:\\\\Program Files\\\\\"\n"
    "\"Blob\"=hex:01,02,\\\n"
    "  03,04\n"
    "\n"
    "[HKEY_CURRENT_USER\\SOFTWARE\\zelvar]\n"
    "\"VYP\"=\"2\"\n"
    "this line is nobody's\n"
    "\"Minuta\"=dword:00000005\n"
    "\n"
    "; the next key\n"
    "[HKEY_CURRENT_USER\\Software\\Third]\n"
    "@=\"default\"\n";

// What cannot be read has to survive as well: the list holds an empty file, a last line without a
// line end, CRLF ends, a byte order mark before a hex value left open, and bytes that are no
// registry text. The s suffix matters for the last one, since a plain literal would stop at its
// NUL.
TEST(RegistryTextTest, GivesBackEveryByteItRead) {
    for (const std::string& text :
         {kHandWritten, ""s, "REGEDIT4"s, "REGEDIT4\r\n\r\n[A]\r\n\"a\"=\"1\"\r\n"s,
          "\xEF\xBB\xBFREGEDIT4\n[A]\n\"a\"=hex:01,\\"s, "garbage\0\xff\n\n"s}) {
        EXPECT_EQ(RegistryText::parse(text).serialize(), text);
    }
}

TEST(RegistryTextTest, FindsValuesWithoutRegardToCase) {
    const RegistryText text = RegistryText::parse(kHandWritten);
    ASSERT_NE(text.find(kKey, "vyp"), nullptr);
    EXPECT_EQ(*text.find(kKey, "vyp"), (RegistryValue{settings::REG_SZ, "2\0"s}));
    EXPECT_EQ(*text.find(kKey, "MINUTA"), (RegistryValue{settings::REG_DWORD, "\5\0\0\0"s}));
    // The data of Blob run over two lines joined by a backslash, and the lookup must give the four
    // bytes as one value.
    EXPECT_EQ(*text.find("hkey_current_user\\software\\other", "Blob"),
              (RegistryValue{settings::REG_BINARY, "\1\2\3\4"s}));
    EXPECT_EQ(*text.find("HKEY_CURRENT_USER\\Software\\Other", "Path"),
              (RegistryValue{settings::REG_SZ, "C:\\Program Files\\\0"s}));
    // Path stands under the Other key, so finding it here would mean that values leak from one
    // section into the next.
    EXPECT_EQ(text.find(kKey, "Path"), nullptr);
    EXPECT_EQ(text.find(kKey, "this line is nobody's"), nullptr);
    EXPECT_TRUE(text.hasKey("HKEY_CURRENT_USER\\Software\\Third"));
    EXPECT_EQ(text.problems(), (std::vector<Problem>{{Problem::Kind::NotUnderstood, 11}}));
}

struct ValueCase {
    const char* line;
    std::optional<RegistryValue> value;  // nothing: the line is not understood
};

// Dword digits are written highest first but stored lowest first, so 0000001f becomes 1f 00 00 00.
// Nine digits or none are refused, as are hex bytes that do not have exactly two digits. The
// number in hex(...) is itself hexadecimal, so hex(b) gives type 11. Blanks around the name, the
// equals sign and after a comma are accepted, but other text behind a closed string is not.
const ValueCase kValueCases[] = {
    {"\"a\"=\"x\\\\y\\\"z\"", RegistryValue{settings::REG_SZ, "x\\y\"z\0"s}},
    {"\"a\"=\"\"", RegistryValue{settings::REG_SZ, "\0"s}},
    {"\"a\"=\"s\u00e1\"  ", RegistryValue{settings::REG_SZ, "s\u00e1\0"s}},
    {"  \"a\" = \"1\"", RegistryValue{settings::REG_SZ, "1\0"s}},
    {"\"a\"=dword:0000001f", RegistryValue{settings::REG_DWORD, "\x1f\0\0\0"s}},
    {"\"a\"=DWORD:FFFFFFFF", RegistryValue{settings::REG_DWORD, "\xff\xff\xff\xff"s}},
    {"\"a\"=hex(2):25,48,00", RegistryValue{settings::REG_EXPAND_SZ, "%H\0"s}},
    {"\"a\"=hex:01, ff", RegistryValue{settings::REG_BINARY, "\x01\xff"s}},
    {"\"a\"=hex:", RegistryValue{settings::REG_BINARY, ""s}},
    {"\"a\"=hex(7):61,00,00", RegistryValue{settings::REG_MULTI_SZ, "a\0\0"s}},
    {"\"a\"=hex(b):01", RegistryValue{11, "\x01"s}},
    {"\"a\"=\"unterminated", std::nullopt},
    {"\"a\"=\"x\" trailing", std::nullopt},
    {"\"a\"=\"\\q\"", std::nullopt},
    {"\"a\"=dword:123456789", std::nullopt},
    {"\"a\"=dword:", std::nullopt},
    {"\"a\"=hex:1,", std::nullopt},
    {"\"a\"=hex:100", std::nullopt},
    {"\"a\"=hex:zz", std::nullopt},
    {"\"a\"=hex():01", std::nullopt},
    {"\"a\"=-", std::nullopt},
    {"\"a\"", std::nullopt},
    {"\"a\"=1", std::nullopt},
    {"a=\"1\"", std::nullopt},
};

// Each case is told by its line, or by the file before the change.
std::string DescribeLine(const ValueCase& c) {
    return test_cases::Escaped(c.line);
}
// GoogleTest finds this overload through the argument's namespace and uses it to show the case in
// its messages; without it a struct like this is printed as raw bytes.
void PrintTo(const ValueCase& c, std::ostream* out) {
    *out << DescribeLine(c);
}

class ValueLineTest : public testing::TestWithParam<ValueCase> {};

TEST_P(ValueLineTest, ReadsTheTypedValueOrKeepsTheLine) {
    const std::string text = "REGEDIT4\n[K]\n"s + GetParam().line + "\n";
    const RegistryText parsed = RegistryText::parse(text);
    const RegistryValue* value = parsed.find("K", "a");
    if (GetParam().value) {
        // Has to be an ASSERT, because the next line dereferences the pointer.
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(*value, *GetParam().value);
        EXPECT_TRUE(parsed.problems().empty());
    } else {
        EXPECT_EQ(value, nullptr);
        EXPECT_EQ(parsed.problems(), (std::vector<Problem>{{Problem::Kind::NotUnderstood, 3}}));
    }
    // Holds for both kinds of case: a line that is not understood stays in the file exactly as it
    // was.
    EXPECT_EQ(parsed.serialize(), text);
}

INSTANTIATE_TEST_SUITE_P(Lines, ValueLineTest, testing::ValuesIn(kValueCases),
                         test_cases::NamedBy(DescribeLine));

TEST(RegistryTextTest, ReportsAMissingHeaderAndAValueOutsideAnyKey) {
    const RegistryText text = RegistryText::parse("\"a\"=\"1\"\n[K]\n\"b\"=\"2\"\n");
    EXPECT_EQ(text.problems(), (std::vector<Problem>{{Problem::Kind::MissingHeader, 1},
                                                     {Problem::Kind::NotUnderstood, 1}}));
    EXPECT_NE(text.find("K", "b"), nullptr);
}

// The key and value exist already, so set only has to replace a line, yet the header is put on top
// all the same. It takes the CRLF of the file, and no blank line is added after it.
TEST(RegistryTextTest, AFileWithoutHeaderGetsOneAlsoWhenItHoldsTheKey) {
    RegistryText text = RegistryText::parse("[K]\r\n\"v\"=\"1\"\r\n");
    ASSERT_TRUE(text.set("K", "v", settings::stringValue("2")));
    EXPECT_EQ(text.serialize(), "REGEDIT4\r\n[K]\r\n\"v\"=\"2\"\r\n");
    EXPECT_TRUE(RegistryText::parse(text.serialize()).problems().empty());
}

// The odd spacing and the upper-case DWORD would be lost if the line were formatted anew. The
// value is compared by its type and bytes, not by its text: 0000001F equals the bytes 1f 00 00 00.
// Set returns true although nothing changes.
TEST(RegistryTextTest, AValueSetToWhatItHoldsKeepsItsLineAsWritten) {
    const std::string written = "REGEDIT4\n[K]\n  \"V\" = \"1\"   \n\"d\"=DWORD:0000001F\n";
    RegistryText text = RegistryText::parse(written);
    EXPECT_TRUE(text.set("k", "v", settings::stringValue("1")));
    EXPECT_TRUE(text.set("k", "d", {settings::REG_DWORD, "\x1f\0\0\0"s}));
    EXPECT_EQ(text.serialize(), written);
}

TEST(RegistryTextTest, ReportsTheCopiesOfARepeatedValueThatAreIgnored) {
    const RegistryText text = RegistryText::parse(
        "REGEDIT4\n[K]\n\"v\"=\"1\"\n\"w\"=\"1\"\n[L]\n\"v\"=\"1\"\n[k]\n\"V\"=\"2\"\n");
    EXPECT_EQ(text.problems(), (std::vector<Problem>{{Problem::Kind::RepeatedValue, 3}}));
    EXPECT_EQ(*text.find("K", "v"), settings::stringValue("2"));
}

// The trailing backslash asks for a continuation that never comes, once with a line end behind it
// and once without. Lines added after it could be swallowed as more hex data, so the test adds a
// value to the same key and then a new key, and reads the result again.
TEST(RegistryTextTest, AValueLeftOpenAtTheEndReadsAsIfAnEmptyLineClosedIt) {
    for (const std::string& end : {"\"b\"=hex:01,02\\"s, "\"b\"=hex:01,02\\\r\n"s}) {
        RegistryText text = RegistryText::parse("REGEDIT4\r\n[K]\r\n" + end);
        ASSERT_NE(text.find("K", "b"), nullptr) << end;
        EXPECT_EQ(*text.find("K", "b"), (RegistryValue{settings::REG_BINARY, "\1\2"s}));
        ASSERT_TRUE(text.set("K", "a", settings::stringValue("1")));
        ASSERT_TRUE(text.set("L", "a", settings::stringValue("1")));
        const RegistryText reread = RegistryText::parse(text.serialize());
        ASSERT_NE(reread.find("K", "b"), nullptr) << text.serialize();
        EXPECT_EQ(*reread.find("K", "b"), (RegistryValue{settings::REG_BINARY, "\1\2"s}));
        EXPECT_NE(reread.find("L", "a"), nullptr);
    }
}

// Covers a plain change, a change of type from dword to string, a value of two lines that shrinks
// to one, and a new value. Names already in the file keep their spelling: setting "vyp" leaves
// "VYP". The new Hodina goes right behind the last value of its key, before the blank line and the
// comment that lead to the next key.
TEST(RegistryTextTest, ReplacesOnlyTheLinesOfTheChangedValue) {
    RegistryText text = RegistryText::parse(kHandWritten);
    text.set(kKey, "vyp", settings::stringValue("1"));
    text.set(kKey, "Minuta", settings::stringValue("30"));
    text.set("HKEY_CURRENT_USER\\Software\\Other", "blob", {settings::REG_BINARY, "\xab"s});
    text.set(kKey, "Hodina", settings::stringValue("22"));

    std::string expected = kHandWritten;
    for (const auto& [from, to] :
         {std::pair{"\"VYP\"=\"2\"", "\"VYP\"=\"1\""},
          {"\"Minuta\"=dword:00000005", "\"Minuta\"=\"30\"\n\"Hodina\"=\"22\""},
          {"\"Blob\"=hex:01,02,\\\n  03,04", "\"Blob\"=hex:ab"}}) {
        // Every text to replace must occur in the file, as find would otherwise return npos and
        // replace would throw. Only the first occurrence is changed.
        expected.replace(expected.find(from), std::string(from).size(), to);
    }
    EXPECT_EQ(text.serialize(), expected);
}

// With no line end to copy, the new file uses a plain newline, and the key appears in the spelling
// passed to set.
TEST(RegistryTextTest, WritesTheFirstValueOfAnEmptyFileWithHeaderAndKey) {
    RegistryText text = RegistryText::parse("");
    text.set(kKey, "Vyp", settings::stringValue("1"));
    EXPECT_EQ(text.serialize(),
              "REGEDIT4\n\n[HKEY_CURRENT_USER\\software\\Zelvar]\n\"Vyp\"=\"1\"\n");
}

struct AppendCase {
    std::string before;
    std::string after;
};

std::string DescribeFile(const AppendCase& c) {
    return test_cases::Escaped(c.before);
}
void PrintTo(const AppendCase& c, std::ostream* out) {
    *out << DescribeFile(c);
}

class AppendKeyTest : public testing::TestWithParam<AppendCase> {};

// Setting "v" in "K" creates the key behind a blank line if it is missing. The written text is
// parsed again because a wrong join with the old last line could hide the new key even where the
// bytes look plausible.
TEST_P(AppendKeyTest, KeepsWhatWasThereAndFollowsItsLineEnds) {
    RegistryText text = RegistryText::parse(GetParam().before);
    text.set("K", "v", settings::stringValue("1"));
    const std::string written = text.serialize();
    EXPECT_EQ(written, GetParam().after);
    EXPECT_NE(RegistryText::parse(written).find("K", "v"), nullptr);
}

// In the open hex case three newlines follow the backslash: the first ends that line, the second
// is the empty line that closes the value, and the third is the usual blank line before a key. A
// header that is added goes behind the byte order mark, not before it. The last case already has
// [K], so it gets just the missing line end and the value.
INSTANTIATE_TEST_SUITE_P(
    Files, AppendKeyTest,
    testing::Values(AppendCase{"REGEDIT4", "REGEDIT4\n\n[K]\n\"v\"=\"1\"\n"},
                    AppendCase{"REGEDIT4\r\n\r\n[A]\r\n\"a\"=\"1\"\r\n",
                               "REGEDIT4\r\n\r\n[A]\r\n\"a\"=\"1\"\r\n\r\n[K]\r\n\"v\"=\"1\"\r\n"},
                    // A hex value left open at the end keeps its data.
                    AppendCase{"REGEDIT4\n[A]\n\"a\"=hex:01,\\",
                               "REGEDIT4\n[A]\n\"a\"=hex:01,\\\n\n\n[K]\n\"v\"=\"1\"\n"},
                    // A file without a header gets one; its lines stay.
                    AppendCase{"; notes\n[A]\n", "REGEDIT4\n; notes\n[A]\n\n[K]\n\"v\"=\"1\"\n"},
                    AppendCase{"\xEF\xBB\xBF; notes\n[A]",
                               "\xEF\xBB\xBFREGEDIT4\n; notes\n[A]\n\n[K]\n\"v\"=\"1\"\n"},
                    AppendCase{"REGEDIT4\n[K]\n\"a\"=\"1\"",
                               "REGEDIT4\n[K]\n\"a\"=\"1\"\n\"v\"=\"1\"\n"}),
    test_cases::NamedBy(DescribeFile));

// Since the last copy is the one that find returns, changing the first would have no effect on a
// later read. The earlier line stays as it was.
TEST(RegistryTextTest, ReplacesTheLastOfARepeatedValue) {
    RegistryText text = RegistryText::parse("REGEDIT4\n[K]\n\"v\"=\"1\"\n[k]\n\"V\"=\"2\"\n");
    EXPECT_EQ(*text.find("K", "v"), settings::stringValue("2"));
    text.set("K", "v", settings::stringValue("3"));
    EXPECT_EQ(text.serialize(), "REGEDIT4\n[K]\n\"v\"=\"1\"\n[k]\n\"V\"=\"3\"\n");
}

struct FormatCase {
    // The name of the registry value, not of the test case; an empty one stands for the key's
    // default value, written as @.
    const char* name;
    RegistryValue value;
    const char* line;
};

std::string DescribeFormat(const FormatCase& c) {
    return test_cases::Escaped(c.line);
}
void PrintTo(const FormatCase& c, std::ostream* out) {
    *out << DescribeFormat(c);
}

class FormatTest : public testing::TestWithParam<FormatCase> {};

// Writing and reading are checked apart: the second half parses the expected line itself, so an
// error made alike in both directions cannot cancel out.
TEST_P(FormatTest, WritesTheExportFormatAndReadsBack) {
    const FormatCase& c = GetParam();
    RegistryText written = RegistryText::parse("REGEDIT4\n[K]\n");
    ASSERT_TRUE(written.set("K", c.name, c.value));
    EXPECT_EQ(written.serialize(), "REGEDIT4\n[K]\n"s + c.line + "\n");
    const RegistryText text = RegistryText::parse("REGEDIT4\n[K]\n"s + c.line + "\n");
    ASSERT_NE(text.find("K", c.name), nullptr);
    EXPECT_EQ(*text.find("K", c.name), c.value);
}

// A REG_SZ is written in quotes only when its data fit that notation. A line break inside, or a
// missing closing NUL, leads to hex(1): "a\nb" becomes 61,0a,62,00, while "ab" without its NUL
// becomes 61,62, so that reading back gives the exact bytes.
INSTANTIATE_TEST_SUITE_P(
    Values, FormatTest,
    testing::Values(FormatCase{"X", settings::stringValue("-500"), "\"X\"=\"-500\""},
                    FormatCase{"q\"\\", settings::stringValue("a\"b\\"),
                               "\"q\\\"\\\\\"=\"a\\\"b\\\\\""},
                    FormatCase{"", settings::stringValue("d"), "@=\"d\""},
                    FormatCase{"n", settings::stringValue("a\nb"), "\"n\"=hex(1):61,0a,62,00"},
                    FormatCase{"n", {settings::REG_SZ, "ab"s}, "\"n\"=hex(1):61,62"},
                    FormatCase{"n", {settings::REG_SZ, "a\n"s}, "\"n\"=hex(1):61,0a"},
                    FormatCase{"d", {settings::REG_DWORD, "\x1f\0\0\x80"s}, "\"d\"=dword:8000001f"},
                    FormatCase{"e", {settings::REG_EXPAND_SZ, "%\0"s}, "\"e\"=hex(2):25,00"},
                    FormatCase{"b", {settings::REG_BINARY, ""s}, "\"b\"=hex:"},
                    FormatCase{"z", {settings::REG_NONE, "\xff"s}, "\"z\"=hex(0):ff"}),
    test_cases::NamedBy(DescribeFormat));

}  // namespace
}  // namespace zelvar::platform

namespace zelvar::platform {
namespace {

// A text in UTF-16LE, as the registry editor writes it: a byte order mark
// ("\uFEFF") first.
std::string utf16File(const std::string& text) {
    return utf8ToUtf16le(text).value();
}

struct FormCase {
    // Becomes the test name too, with other characters than letters and digits turned into
    // underscores, so two cases must still differ after that.
    const char* what;
    std::string bytes;
    Form form;
    Encoding encoding;
};

void PrintTo(const FormCase& c, std::ostream* out) {
    *out << c.what;
}

class FormTest : public testing::TestWithParam<FormCase> {};

// Bytes must come back unchanged even from files whose form is refused.
TEST_P(FormTest, TellsTheFormByTheFirstBytesAndTheFirstLine) {
    const RegistryText text = RegistryText::parse(GetParam().bytes);
    EXPECT_EQ(text.form(), GetParam().form);
    EXPECT_EQ(text.encoding(), GetParam().encoding);
    EXPECT_EQ(text.serialize(), GetParam().bytes);
}

const std::string kV5 = "Windows Registry Editor Version 5.00\r\n\r\n[K]\r\n\"v\"=\"\u017e\"\r\n";

// Without a header, a [key] line is enough to count as Regedit4, and so is a file that is empty or
// blank; a comment or values alone are not. REGEDIT4 may hold any non-NUL byte such as \xe8, but
// the 5.00 form must be valid UTF-8 or UTF-16LE. The added bytes 00 D8 make the code unit D800, a
// surrogate without its partner, and the single "\n" makes the length odd.
INSTANTIATE_TEST_SUITE_P(
    Files, FormTest,
    testing::Values(
        FormCase{"empty", "", Form::Regedit4, Encoding::Bytes},
        FormCase{"REGEDIT4", "REGEDIT4\r\n[K]\r\n", Form::Regedit4, Encoding::Bytes},
        FormCase{"REGEDIT4, any bytes", "regedit4\n\"a\"=\"\xe8\"\n", Form::Regedit4,
                 Encoding::Bytes},
        FormCase{"no header", "\xEF\xBB\xBF[K]\n", Form::Regedit4, Encoding::Bytes},
        FormCase{"a stray first line", "Vyp=2\n[K]\n", Form::Regedit4, Encoding::Bytes},
        FormCase{"only blank lines", "\n \t\r\n", Form::Regedit4, Encoding::Bytes},
        FormCase{"the header after blank lines", "\n\nREGEDIT4\n", Form::Regedit4, Encoding::Bytes},
        FormCase{"another program's file", "root:x:0:0:root:/root:/bin/bash\n", Form::NotRegistry,
                 Encoding::Bytes},
        FormCase{"values without a key", "\n\"Vyp\"=\"2\"\n", Form::NotRegistry, Encoding::Bytes},
        FormCase{"only a comment", "\xEF\xBB\xBF; notes\n", Form::NotRegistry, Encoding::Bytes},
        FormCase{"5.00 in UTF-16LE", utf16File("\uFEFF" + kV5), Form::Version5, Encoding::Utf16LE},
        FormCase{"5.00 in UTF-8", kV5, Form::Version5, Encoding::Bytes},
        FormCase{"5.00 in UTF-8 with a mark", "\xEF\xBB\xBF" + kV5, Form::Version5,
                 Encoding::Bytes},
        FormCase{"another version", "Windows Registry Editor Version 6.00\n[K]\n", Form::OtherForm,
                 Encoding::Bytes},
        FormCase{"another REGEDIT", "REGEDIT5\n[K]\n", Form::OtherForm, Encoding::Bytes},
        FormCase{"REGEDIT4 in UTF-16", utf16File("\uFEFFREGEDIT4\r\n[K]\r\n"), Form::OtherForm,
                 Encoding::Utf16LE},
        FormCase{"UTF-16 without a header", utf16File("\uFEFF[K]\r\n"), Form::OtherForm,
                 Encoding::Utf16LE},
        FormCase{"UTF-16 of odd length", utf16File("\uFEFF" + kV5) + "\n", Form::NotText,
                 Encoding::Utf16LE},
        FormCase{"a lone surrogate", utf16File("\uFEFF" + kV5) + "\x00\xD8"s, Form::NotText,
                 Encoding::Utf16LE},
        FormCase{"UTF-16BE", "\xFE\xFF\0W\0i"s, Form::NotText, Encoding::Bytes},
        FormCase{"UTF-16 without its mark", "W\0i\0n\0"s, Form::NotText, Encoding::Bytes},
        FormCase{"5.00 that is not UTF-8", kV5 + "\"w\"=\"\xe8\"\r\n", Form::NotText,
                 Encoding::Bytes}),
    [](const testing::TestParamInfo<FormCase>& param) {
        std::string name;
        for (const char* c = param.param.what; *c != '\0'; ++c) {
            // GoogleTest takes only letters, digits and underscores in these names. The cast is
            // needed because isalnum is undefined for negative char values.
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        }
        return name;
    });

// Three of these texts do contain [K] and "v", so the empty lookups show that nothing is offered
// from a file that will not be written. The third fails through the NUL inside its string, the
// last because it has no key line.
TEST(RegistryTextFormTest, AFileInNeitherFormHoldsNothingAndRefusesEveryChange) {
    for (const std::string& bytes :
         {"REGEDIT5\n[K]\n\"v\"=\"1\"\n"s, utf16File("\uFEFFREGEDIT4\r\n[K]\r\n\"v\"=\"1\"\r\n"),
          "REGEDIT4\n[K]\n\"v\"=\"1\0\"\n"s, "Vyp=2\n\"v\"=\"1\"\n"s}) {
        RegistryText text = RegistryText::parse(bytes);
        EXPECT_FALSE(text.known());
        EXPECT_FALSE(text.hasKey("K"));
        EXPECT_EQ(text.find("K", "v"), nullptr);
        EXPECT_FALSE(text.addKey("L"));
        EXPECT_FALSE(text.set("K", "v", settings::stringValue("2")));
        EXPECT_EQ(text.serialize(), bytes);
    }
}

// As the registry editor exports a key today.
const std::string kExported =
    "\uFEFFWindows Registry Editor Version 5.00\r\n"
    "\r\n"
    "[HKEY_CURRENT_USER\\Software\\Other]\r\n"
    "\"Path\"=\"C:\\\\Program Files\\\\\u017delva\"\r\n"
    "\"Exp\"=hex(2):25,00,54,00,45,00,4d,00,50,00,25,00,00,00\r\n"
    "\"List\"=hex(7):61,00,00,00,00,00\r\n"
    "\r\n"
    "[HKEY_CURRENT_USER\\software\\Zelvar]\r\n"
    "\"Vyp\"=\"2\"\r\n"
    "\"Minuta\"=hex(1):33,00,30,00,00,00\r\n"
    "\"Hodina\"=dword:00000016\r\n";

// In this form the bytes of hex(1) and hex(2) are UTF-16LE, and find returns them as UTF-8:
// 33,00,30,00,00,00 reads as "30" with its NUL. The multi-string keeps its six bytes unconverted.
TEST(RegistryTextFormTest, ReadsTheTextsOfA500FileAsTheRegistryHoldsThem) {
    const RegistryText text = RegistryText::parse(utf16File(kExported));
    ASSERT_EQ(text.form(), Form::Version5);
    EXPECT_TRUE(text.problems().empty());
    const std::string other = "HKEY_CURRENT_USER\\Software\\Other";
    EXPECT_EQ(*text.find(other, "Path"), settings::stringValue("C:\\Program Files\\\u017delva"));
    EXPECT_EQ(*text.find(other, "Exp"), (RegistryValue{settings::REG_EXPAND_SZ, "%TEMP%\0"s}));
    // Only string data are text; the rest are the registry's bytes.
    EXPECT_EQ(*text.find(other, "List"), (RegistryValue{settings::REG_MULTI_SZ, "a\0\0\0\0\0"s}));
    EXPECT_EQ(*text.find(kKey, "Vyp"), settings::stringValue("2"));
    EXPECT_EQ(*text.find(kKey, "Minuta"), settings::stringValue("30"));
    EXPECT_EQ(text.find(kKey, "Hodina")->type, settings::REG_DWORD);
}

// Runs the same changes on UTF-16LE and on UTF-8 with a mark. The old hex(1) of Minuta becomes a
// quoted string, as "45" fits one, while the text with a line break must go out as hex(1) with two
// bytes for each character.
TEST(RegistryTextFormTest, WritesA500FileBackInItsOwnForm) {
    for (const bool utf16 : {true, false}) {
        const std::string bytes = utf16 ? utf16File(kExported) : kExported;
        RegistryText text = RegistryText::parse(bytes);
        ASSERT_TRUE(text.set(kKey, "vyp", settings::stringValue("1")));
        ASSERT_TRUE(text.set(kKey, "Minuta", settings::stringValue("45")));
        ASSERT_TRUE(text.set(kKey, "Hodina", settings::stringValue("22")));
        ASSERT_TRUE(text.set(kKey, "Nov\u00e9", settings::stringValue("a\r\nb")));
        ASSERT_TRUE(text.set("HKEY_CURRENT_USER\\Software\\Third", "X", settings::stringValue("")));

        std::string expected = kExported;
        for (const auto& [from, to] : {
                 // The first entry spells out std::pair so that the element type of the list can
                 // be deduced; the bare braces below rely on it.
                 std::pair{"\"Vyp\"=\"2\"", "\"Vyp\"=\"1\""},
                 {"\"Minuta\"=hex(1):33,00,30,00,00,00", "\"Minuta\"=\"45\""},
                 {"\"Hodina\"=dword:00000016",
                  "\"Hodina\"=\"22\"\r\n\"Nov\u00e9\"=hex(1):61,00,0d,00,0a,00,62,00,00,00\r\n"
                  "\r\n[HKEY_CURRENT_USER\\Software\\Third]\r\n\"X\"=\"\""},
             }) {
            expected.replace(expected.find(from), std::string(from).size(), to);
        }
        EXPECT_EQ(text.serialize(), utf16 ? utf16File(expected) : expected);
        const RegistryText reread = RegistryText::parse(text.serialize());
        EXPECT_EQ(reread.form(), Form::Version5);
        EXPECT_EQ(*reread.find(kKey, "nov\u00e9"), settings::stringValue("a\r\nb"));
    }
}

// A lone \xe8 is not valid UTF-8 and so has no UTF-16 form. It is refused in string data, in a
// value name and in a key name alike.
TEST(RegistryTextFormTest, A500FileRefusesWhatItsTextCannotHold) {
    RegistryText text = RegistryText::parse(utf16File(kExported));
    EXPECT_FALSE(text.set(kKey, "Vyp", settings::stringValue("\xe8")));
    EXPECT_FALSE(text.set(kKey, "Vyp", {settings::REG_EXPAND_SZ, "\xe8\0"s}));
    EXPECT_FALSE(text.set(kKey, "\xe8", settings::stringValue("1")));
    EXPECT_FALSE(text.set("K\xe8", "Vyp", settings::stringValue("1")));
    // Compared before Blob is set, since that call succeeds and does change the file.
    EXPECT_EQ(text.serialize(), utf16File(kExported));
    // Bytes of other types are the registry's own and go as they are.
    EXPECT_TRUE(text.set(kKey, "Blob", {settings::REG_BINARY, "\xe8"s}));
}

// The single byte 33 is half a UTF-16 unit, and 00,d8 is a surrogate followed by a NUL instead of
// its partner. Both lines have correct hex notation, so it is the conversion of the data that
// fails.
TEST(RegistryTextFormTest, AStringOfA500FileThatIsNotUtf16IsALineNotUnderstood) {
    const RegistryText text = RegistryText::parse(
        utf16File("\uFEFFWindows Registry Editor Version 5.00\r\n[K]\r\n\"v\"=hex(1):33\r\n"
                  "\"w\"=hex(2):00,d8,00,00\r\n"));
    EXPECT_EQ(text.find("K", "v"), nullptr);
    EXPECT_EQ(text.find("K", "w"), nullptr);
    EXPECT_EQ(text.problems(), (std::vector<Problem>{{Problem::Kind::NotUnderstood, 3},
                                                     {Problem::Kind::NotUnderstood, 4}}));
}

}  // namespace
}  // namespace zelvar::platform
