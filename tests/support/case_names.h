#pragma once

#include <cctype>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

// Readable names and descriptions of the cases of parameterized tests, which
// GoogleTest would otherwise number and print as bytes.
namespace zelvar::test_cases {

// Text with every byte outside printable ASCII written as \xNN, and a
// backslash as two, so that a description shows what the bytes are.
inline std::string Escaped(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        if (byte == '\\') {
            text += "\\\\";
        } else if (code >= 0x20 && code < 0x7F) {
            text += byte;
        } else {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", code);
            text += escape;
        }
    }
    return text;
}

// A case's name: its index, then the letters and digits of its description
// with an underscore for each run of anything else, as test names must be:
// "3_REG_DWORD_1f".
inline std::string Name(std::size_t index, std::string_view description) {
    std::string name = std::to_string(index) + "_";
    for (const char ch : description) {
        if (std::isalnum(static_cast<unsigned char>(ch)) != 0) {
            name += ch;
        } else if (name.back() != '_') {
            name += '_';
        }
    }
    if (name.back() == '_') {
        name.pop_back();
    }
    return name;
}

// The name generator of INSTANTIATE_TEST_SUITE_P for cases that
// describe(case) describes.
template <typename Describe>
auto NamedBy(Describe describe) {
    return [describe](const auto& info) { return Name(info.index, describe(info.param)); };
}

}  // namespace zelvar::test_cases
