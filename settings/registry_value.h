#pragma once

#include <cstdint>
#include <string>

namespace zelvar::settings {

// The value types the registry knows by number.
enum RegistryType : std::uint32_t {
    REG_NONE = 0,
    REG_SZ = 1,
    REG_EXPAND_SZ = 2,
    REG_BINARY = 3,
    REG_DWORD = 4,
    REG_MULTI_SZ = 7,
};

// A value as the registry holds it: a type and its data bytes. A string's data
// are its characters and one terminating NUL.
struct RegistryValue {
    std::uint32_t type = REG_NONE;
    std::string data;

    bool operator==(const RegistryValue&) const = default;
};

// The string value the registry stores for a text.
RegistryValue stringValue(const std::string& text);

// What reading a value as a string gives: empty data read as the empty text
// whatever the type; REG_SZ and REG_EXPAND_SZ their characters up to the first
// NUL, unexpanded; any other type throws ERegistryException naming the value.
std::string readStringData(const RegistryValue& value, const std::string& name);

}  // namespace zelvar::settings
