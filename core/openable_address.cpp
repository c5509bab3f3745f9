/*
 * Decides by text alone whether an address may be opened. Forbidden characters are ruled out
 * first, then the scheme selects the check: a host for web addresses, a recipient for mail.
 */
#include "core/openable_address.h"

#include <algorithm>

namespace zelvar::core {

namespace {

bool HasForbiddenCharacter(std::string_view address) {
    constexpr std::string_view kForbidden = "\"<>\\^`{|}";
    return std::any_of(address.begin(), address.end(), [kForbidden](char character) {
        // Unsigned, so that UTF-8 bytes do not compare as negative and fall under the blank.
        const auto code = static_cast<unsigned char>(character);
        return code <= ' ' || code == 0x7F || kForbidden.find(character) != kForbidden.npos;
    });
}

char Lower(char character) {
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a')
                                                : character;
}

// Whether the address starts with the scheme and its colon, in either case.
bool HasScheme(std::string_view address, std::string_view scheme) {
    // The size test keeps the index in range. For "https:" tested against "http", the character
    // found is "s", so only the later "https" test matches.
    if (address.size() <= scheme.size() || address[scheme.size()] != ':') {
        return false;
    }
    return std::equal(scheme.begin(), scheme.end(), address.begin(),
                      [](char wanted, char given) { return wanted == Lower(given); });
}

// "//" [user "@"] host [":" port], up to the path, the query or the fragment.
bool HasHost(std::string_view rest) {
    if (!rest.starts_with("//")) {
        return false;
    }
    std::string_view authority = rest.substr(2);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    // The last "@" ends the user part, so "//user@/x" leaves no host and is refused.
    if (const auto at = authority.rfind('@'); at != authority.npos) {
        authority.remove_prefix(at + 1);
    }
    if (authority.starts_with('[')) {
        // An IPv6 address in brackets.
        const auto close = authority.find(']');
        // "[]" has its bracket at 1 and is refused as empty.
        return close != authority.npos && close > 1;
    }
    return !authority.substr(0, authority.find(':')).empty();
}

}  // namespace

bool IsOpenableAddress(std::string_view address) {
    if (HasForbiddenCharacter(address)) {
        return false;
    }
    if (HasScheme(address, "http") || HasScheme(address, "https")) {
        return HasHost(address.substr(address.find(':') + 1));
    }
    if (HasScheme(address, "mailto")) {
        // Skips the 7 characters of "mailto:"; "mailto:?subject=x" then has no recipient.
        const std::string_view recipient = address.substr(7);
        return !recipient.substr(0, recipient.find_first_of("?#")).empty();
    }
    return false;
}

}  // namespace zelvar::core
