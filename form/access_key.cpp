#include "form/access_key.h"

#include <algorithm>
#include <cstddef>

namespace zelvar::form {

namespace {

// The bytes of the UTF-8 character that begins with lead; a byte that begins
// none stands alone.
std::size_t characterLength(char lead) {
    const auto byte = static_cast<unsigned char>(lead);
    if ((byte & 0xE0U) == 0xC0U) {
        return 2;
    }
    if ((byte & 0xF0U) == 0xE0U) {
        return 3;
    }
    if ((byte & 0xF8U) == 0xF0U) {
        return 4;
    }
    return 1;
}

}  // namespace

std::string_view AccessKeyOf(std::string_view caption) {
    for (std::size_t index = 0; index + 1 < caption.size(); ++index) {
        if (caption[index] != '&') {
            continue;
        }
        const std::size_t marked = index + 1;
        if (caption[marked] != '&') {
            return caption.substr(
                marked, std::min(characterLength(caption[marked]), caption.size() - marked));
        }
        // "&&": the second ampersand is text.
        index = marked;
    }
    return {};
}

}  // namespace zelvar::form
