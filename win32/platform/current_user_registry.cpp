#include "win32/platform/current_user_registry.h"

#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "settings/key_path.h"
#include "settings/registry_exception.h"
#include "settings/registry_value.h"
#include "win32/platform/utf16.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32::platform {

namespace {

using settings::ERegistryException;

struct KeyCloser {
    void operator()(HKEY key) const { RegCloseKey(key); }
};
using OpenedKey = std::unique_ptr<std::remove_pointer_t<HKEY>, KeyCloser>;

// A value as the registry holds it; the characters of a string are brought
// to UTF-8, so that the type rules of readStringData apply to them.
bool queryValue(HKEY key, const std::wstring& name, settings::RegistryValue& value) {
    DWORD type = REG_NONE;
    DWORD size = 0;
    std::vector<BYTE> data;
    LSTATUS status = RegQueryValueExW(key, name.c_str(), nullptr, &type, nullptr, &size);
    // The value may grow between the two calls; then the size is asked again.
    while (status == ERROR_SUCCESS) {
        data.resize(size);
        status = RegQueryValueExW(key, name.c_str(), nullptr, &type, data.data(), &size);
        if (status != ERROR_MORE_DATA) {
            break;
        }
        status = ERROR_SUCCESS;
    }
    if (status != ERROR_SUCCESS) {
        return false;
    }
    data.resize(size);
    value.type = type;
    if (type == REG_SZ || type == REG_EXPAND_SZ) {
        std::wstring characters(data.size() / sizeof(wchar_t), L'\0');
        std::memcpy(characters.data(), data.data(), characters.size() * sizeof(wchar_t));
        value.data = ToUtf8(characters);
    } else {
        value.data.assign(data.begin(), data.end());
    }
    return true;
}

class CurrentUserKey : public settings::Registry {
public:
    void setRootKey(settings::RootKey /*root*/) override {
        // HKEY_CURRENT_USER is the one root; setting it starts at the root.
        CloseKey();
    }

    bool OpenKey(const std::string& path, bool canCreate) override {
        HKEY from = settings::StartsAtRoot(path, key_ != nullptr) ? HKEY_CURRENT_USER : key_.get();
        const std::wstring below = ToUtf16(settings::SubKeyPath(path));
        HKEY opened = nullptr;
        const LSTATUS status =
            canCreate ? RegCreateKeyExW(from, below.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                        KEY_ALL_ACCESS, nullptr, &opened, nullptr)
                      : RegOpenKeyExW(from, below.c_str(), 0, KEY_ALL_ACCESS, &opened);
        if (status != ERROR_SUCCESS) {
            return false;
        }
        key_.reset(opened);
        return true;
    }

    bool ValueExists(const std::string& name) override {
        return key_ && RegQueryValueExW(key_.get(), ToUtf16(name).c_str(), nullptr, nullptr,
                                        nullptr, nullptr) == ERROR_SUCCESS;
    }

    std::string ReadString(const std::string& name) override {
        settings::RegistryValue value;
        if (!key_ || !queryValue(key_.get(), ToUtf16(name), value)) {
            throw ERegistryException::failedToGetData(name);
        }
        return settings::readStringData(value, name);
    }

    void WriteString(const std::string& name, const std::string& text) override {
        // The value's data: the text up to its first NUL, and one NUL.
        const std::wstring data = ToUtf16(settings::stringValue(text).data);
        if (!key_ ||
            RegSetValueExW(key_.get(), ToUtf16(name).c_str(), 0, REG_SZ,
                           reinterpret_cast<const BYTE*>(data.c_str()),
                           static_cast<DWORD>(data.size() * sizeof(wchar_t))) != ERROR_SUCCESS) {
            throw ERegistryException::failedToSetData(name);
        }
    }

    void CloseKey() override { key_.reset(); }

private:
    OpenedKey key_;
};

}  // namespace

std::unique_ptr<settings::Registry> CurrentUserRegistry::Create() {
    return std::make_unique<CurrentUserKey>();
}

}  // namespace zelvar::win32::platform
