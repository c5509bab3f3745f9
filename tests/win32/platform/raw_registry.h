#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zelvar::win32::testing {

// The registry of the test run's Wine session as the tests see it, past the
// accessor under test: straight through the API, keys below
// HKEY_CURRENT_USER, names in UTF-16.
struct RawValue {
    std::uint32_t type = 0;
    std::vector<std::uint8_t> data;
};

// The data of a UTF-16 text, with as many NULs after it as asked.
std::vector<std::uint8_t> utf16Data(const std::wstring& text, int nuls = 1);

void plantValue(const std::wstring& key, const std::wstring& name, std::uint32_t type,
                const std::vector<std::uint8_t>& data);
std::optional<RawValue> rawValue(const std::wstring& key, const std::wstring& name);
std::vector<std::wstring> valueNames(const std::wstring& key);
bool keyExists(const std::wstring& key);
// Removes the key with everything below it; a missing key is no error.
void deleteKey(const std::wstring& key);
// Creates the key so that nobody may set values in it: opening it with full
// access is then refused, as on a key whose rights an administrator took away.
void createKeyWithoutWriteAccess(const std::wstring& key);

}  // namespace zelvar::win32::testing
