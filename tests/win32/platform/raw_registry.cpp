/*
 * Plants, reads, lists and deletes registry values below HKEY_CURRENT_USER with direct API calls,
 * so that a test can compare what the code under test stored with what is really there. No state
 * is kept between calls. The readers answer a failure with an empty result, while the writers use
 * gtest's fatal assertions, which mark the test as failed but return only from the helper.
 */
#include "tests/win32/platform/raw_registry.h"

#include <gtest/gtest.h>

#include <cstring>

#include "win32/platform/windows_api.h"

#include <sddl.h>

namespace zelvar::win32::testing {

std::vector<std::uint8_t> utf16Data(const std::wstring& text, int nuls) {
    // The NULs become part of the data: L"0" with one NUL gives the four bytes 30 00 00 00.
    std::wstring withNuls = text + std::wstring(static_cast<std::size_t>(nuls), L'\0');
    std::vector<std::uint8_t> data(withNuls.size() * sizeof(wchar_t));
    std::memcpy(data.data(), withNuls.data(), data.size());
    return data;
}

void plantValue(const std::wstring& key, const std::wstring& name, std::uint32_t type,
                const std::vector<std::uint8_t>& data) {
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, key.c_str(), name.c_str(), type, data.data(),
                              static_cast<DWORD>(data.size())),
              ERROR_SUCCESS);
}

std::optional<RawValue> rawValue(const std::wstring& key, const std::wstring& name) {
    HKEY opened = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    RawValue value;
    DWORD type = 0;
    DWORD size = 0;
    // Without a buffer the call only reports the size in bytes; the second call then fetches the
    // data.
    LSTATUS status = RegQueryValueExW(opened, name.c_str(), nullptr, &type, nullptr, &size);
    if (status == ERROR_SUCCESS) {
        value.data.resize(size);
        status = RegQueryValueExW(opened, name.c_str(), nullptr, &type, value.data.data(), &size);
    }
    RegCloseKey(opened);
    if (status != ERROR_SUCCESS) {
        return std::nullopt;
    }
    value.type = type;
    return value;
}

std::vector<std::wstring> valueNames(const std::wstring& key) {
    std::vector<std::wstring> names;
    HKEY opened = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) {
        return names;
    }
    for (DWORD index = 0;; ++index) {
        wchar_t name[256];
        // Set anew each round, since the call takes the buffer's room here and leaves the name's
        // length without its NUL.
        DWORD length = 256;
        if (RegEnumValueW(opened, index, name, &length, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS) {
            break;
        }
        names.emplace_back(name, length);
    }
    RegCloseKey(opened);
    return names;
}

bool keyExists(const std::wstring& key) {
    HKEY opened = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) {
        return false;
    }
    RegCloseKey(opened);
    return true;
}

void deleteKey(const std::wstring& key) {
    const LSTATUS status = RegDeleteTreeW(HKEY_CURRENT_USER, key.c_str());
    ASSERT_TRUE(status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND) << status;
}

void createKeyWithoutWriteAccess(const std::wstring& key) {
    HKEY created = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                              KEY_ALL_ACCESS, nullptr, &created, nullptr),
              ERROR_SUCCESS);
    // Everyone may do anything but set values (KEY_SET_VALUE, 0x2), so that
    // the key can still be removed afterwards.
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    // The denying entry stands before the allowing one because Windows takes the entries in order.
    ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorW(
        L"D:(D;;0x2;;;WD)(A;;KA;;;WD)", SDDL_REVISION_1, &descriptor, nullptr));
    // The status is checked only after both releases, since a failing ASSERT returns at once.
    const LSTATUS status = RegSetKeySecurity(created, DACL_SECURITY_INFORMATION, descriptor);
    LocalFree(descriptor);
    RegCloseKey(created);
    ASSERT_EQ(status, ERROR_SUCCESS);
}

}  // namespace zelvar::win32::testing
