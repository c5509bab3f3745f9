// libFuzzer target for the registry file's text format. Whatever the bytes,
// the parser must not crash and must give back exactly what it read; a text
// in one of the two forms must take a written value, read it back and keep
// every other value, its form and its encoding; a text in neither form must
// refuse every change. Each input is tried as it is and, when it is UTF-8, as
// the UTF-16LE file with a byte order mark that holds the same text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "qt/platform/registry_text.h"
#include "qt/platform/text_encoding.h"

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

void checkFile(std::string_view input, std::string_view seed) {
    const RegistryText parsed = RegistryText::parse(input);
    check(parsed.serialize() == input);
    check(parsed.known() || (parsed.entries().empty() && parsed.problems().empty()));

    // A value made of the input itself: a text with any bytes, or typed data.
    const std::string bytes(seed.substr(0, 24));
    const RegistryValue values[] = {
        zelvar::settings::stringValue(bytes),
        {seed.empty() ? 0u : static_cast<unsigned char>(seed[0]), bytes},
        {zelvar::settings::REG_DWORD, std::string(seed.substr(0, 4))},
    };
    for (const RegistryValue& value : values) {
        for (std::string_view name : {std::string_view("Vyp"), std::string_view(bytes)}) {
            RegistryText changed = parsed;
            const bool written = changed.set(kKey, name, value);
            check(written || changed.serialize() == input);
            check(!written || parsed.known());
            const RegistryText reread = RegistryText::parse(changed.serialize());
            check(reread.serialize() == changed.serialize());
            check(reread.form() == parsed.form() && reread.encoding() == parsed.encoding());
            check(sameValue(reread.find(kKey, name), written ? &value : parsed.find(kKey, name)));
            checkOthersKept(parsed, reread, name);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    checkFile(input, input);
    if (const auto utf16 = zelvar::platform::utf8ToUtf16le(input)) {
        checkFile("\xFF\xFE" + *utf16, input);
    }
    return 0;
}
