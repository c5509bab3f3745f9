// libFuzzer target for the registry file's text format. Whatever the bytes,
// the parser must not crash, must give back exactly what it read, and a
// written value must read back while every other value stays as it was.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/registry_text.h"

namespace {

using zelvar::platform::RegistryText;
using zelvar::settings::RegistryValue;

constexpr std::string_view kKey = "HKEY_CURRENT_USER\\software\\Zelvar";

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return lower(x) == lower(y); });
}

bool sameValue(const RegistryValue* a, const RegistryValue* b) {
    return a == nullptr ? b == nullptr : b != nullptr && *a == *b;
}

// Writing one value leaves every other value of the text as it read.
void checkOthersKept(const RegistryText& before, const RegistryText& after, std::string_view name) {
    for (const RegistryText::Entry& entry : before.entries()) {
        if (entry.kind != RegistryText::Entry::Kind::Value) {
            continue;
        }
        const std::string& key = before.entries()[entry.keyIndex].key;
        if (sameName(key, kKey) && sameName(entry.name, name)) {
            continue;
        }
        check(sameValue(before.find(key, entry.name), after.find(key, entry.name)));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const RegistryText parsed = RegistryText::parse(input);
    check(parsed.serialize() == input);

    // A value made of the input itself: a text with any bytes, or typed data.
    const std::string bytes(input.substr(0, 24));
    const RegistryValue values[] = {
        zelvar::settings::stringValue(bytes),
        {size > 0 ? data[0] : 0u, bytes},
        {zelvar::settings::REG_DWORD, std::string(input.substr(0, 4))},
    };
    for (const RegistryValue& value : values) {
        for (std::string_view name : {std::string_view("Vyp"), std::string_view(bytes)}) {
            RegistryText changed = parsed;
            const bool written = changed.set(kKey, name, value);
            const RegistryText reread = RegistryText::parse(changed.serialize());
            check(reread.serialize() == changed.serialize());
            check(sameValue(reread.find(kKey, name), written ? &value : parsed.find(kKey, name)));
            checkOthersKept(parsed, reread, name);
        }
    }
    return 0;
}
