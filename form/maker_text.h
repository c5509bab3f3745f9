#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zelvar::form {

// The maker's data, which the build sets (the CMake cache variables of
// cmake/ZelvarMakerData.cmake); the form names the places it goes.
struct MakerData {
    std::string_view name;
    std::string_view year;
    std::string_view webName;
    std::string_view webAddress;
    std::string_view email;
};

// Which of the maker's data a text ends with.
enum class MakerField : std::uint8_t {
    None,
    WebName,
    WebAddress,
    Email,
    // The About box's maker line: "© " + year + " " + name.
    Line,
};

// A caption, text or tooltip of the form: its literal text, followed by one
// of the maker's data where it names one ("mailto: " and the e-mail address).
struct Text {
    std::string_view literal{};
    MakerField maker = MakerField::None;

    constexpr bool empty() const { return literal.empty() && maker == MakerField::None; }
};

// The text as it is shown, UTF-8.
std::string TextOf(const Text& text, const MakerData& maker);

}  // namespace zelvar::form
