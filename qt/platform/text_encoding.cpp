/*
 * Converts between UTF-8 and UTF-16LE by way of single code points, and refuses a whole text at
 * its first fault. nextCodePoint does the strict UTF-8 decoding for both isUtf8 and utf8ToUtf16le.
 * In the other direction utf16leToUtf8 joins surrogate pairs itself and leaves the writing to
 * appendUtf8.
 */
#include "qt/platform/text_encoding.h"

#include <cstdint>

namespace zelvar::platform {
namespace {

constexpr char32_t kMaxCodePoint = 0x10FFFF;

bool isSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

// The code point that starts at bytes[i], moving i past it; nothing when the
// bytes there are not UTF-8.
std::optional<char32_t> nextCodePoint(std::string_view bytes, std::size_t& i) {
    // The caller must pass an i below bytes.size(); both loops test that before each call.
    const auto lead = static_cast<unsigned char>(bytes[i]);
    int length = 0;
    char32_t c = 0;
    // The least value that needs this length; anything lower is an overlong form.
    char32_t smallest = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        c = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        c = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        // Leads F5 to F7 pass this test too, but their values start at 0x140000 and fall to the
        // upper limit below.
        length = 4;
        c = lead & 0x07;
        smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    // i is below the size, so the subtraction cannot wrap, and the loop below stays within the
    // bytes.
    if (bytes.size() - i < static_cast<std::size_t>(length)) {
        return std::nullopt;
    }
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 over 0x82 to 0x20AC, the
        // euro sign.
        c = c << 6 | (next & 0x3F);
    }
    // C0 AF, for example, decodes to 0x2F, which is below 0x80 and so refused.
    if (c < smallest || c > kMaxCodePoint || isSurrogate(c)) {
        return std::nullopt;
    }
    // Moved only on success; after a refusal i still points at the faulty lead byte.
    i += static_cast<std::size_t>(length);
    return c;
}

// Does not check c: the caller has to keep out surrogates and values above kMaxCodePoint.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void appendUnit(std::string& out, std::uint16_t unit) {
    // Low byte first, whatever the host's order: 0x20AC becomes AC 20.
    out += static_cast<char>(unit & 0xFF);
    out += static_cast<char>(unit >> 8);
}

}  // namespace

bool isUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        if (!nextCodePoint(bytes, i)) {
            return false;
        }
    }
    return true;
}

std::optional<std::string> utf16leToUtf8(std::string_view bytes) {
    if (bytes.size() % 2 != 0) {
        return std::nullopt;
    }
    // Needs a byte at i + 1, which the even count ensures for every even i below the size.
    auto unit = [&](std::size_t i) {
        return static_cast<char32_t>(static_cast<unsigned char>(bytes[i]) |
                                     static_cast<unsigned char>(bytes[i + 1]) << 8);
    };
    std::string out;
    // Only a first guess, as a unit of two bytes can grow to three in UTF-8.
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        char32_t c = unit(i);
        // A low surrogate met here has no high one before it, since a valid pair is consumed whole
        // below.
        if (c >= 0xDC00 && c <= 0xDFFF) {
            return std::nullopt;
        }
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 2 >= bytes.size()) {
                return std::nullopt;
            }
            const char32_t low = unit(i + 2);
            if (low < 0xDC00 || low > 0xDFFF) {
                return std::nullopt;
            }
            // Each half gives ten bits: D83D DE00 yields 0x3D << 10 | 0x200, which is 0xF600, and
            // so U+1F600.
            c = 0x10000 + ((c - 0xD800) << 10 | (low - 0xDC00));
            i += 2;
        }
        appendUtf8(out, c);
    }
    return out;
}

std::optional<std::string> utf8ToUtf16le(std::string_view text) {
    std::string out;
    // Enough for any valid text: ASCII doubles, and longer sequences never take more bytes than
    // they had.
    out.reserve(text.size() * 2);
    for (std::size_t i = 0; i < text.size();) {
        const auto c = nextCodePoint(text, i);
        if (!c) {
            return std::nullopt;
        }
        if (*c < 0x10000) {
            appendUnit(out, static_cast<std::uint16_t>(*c));
        } else {
            // The pair formula backwards: U+1F600 leaves 0xF600, whose upper ten bits give D83D
            // and lower ten DE00.
            const char32_t rest = *c - 0x10000;
            appendUnit(out, static_cast<std::uint16_t>(0xD800 | rest >> 10));
            appendUnit(out, static_cast<std::uint16_t>(0xDC00 | (rest & 0x3FF)));
        }
    }
    return out;
}

}  // namespace zelvar::platform
