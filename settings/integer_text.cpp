/*
 * Converts between stored text and signed 32-bit numbers. parseInteger leaves the work to parse,
 * where an empty optional stands for every kind of rejection, and turns that into one
 * EConvertError quoting the whole text. parse strips blanks and a prefix or sign, then digitsValue
 * checks and adds up the rest one character at a time.
 */
#include "settings/integer_text.h"

#include <limits>
#include <optional>

#include "settings/convert_error.h"

namespace zelvar::settings {
namespace {

std::optional<unsigned> digitValue(char c, unsigned base) {
    unsigned value = 0;
    if (c >= '0' && c <= '9') {
        value = static_cast<unsigned>(c - '0');
    } else if (base == 16 && c >= 'a' && c <= 'f') {
        value = static_cast<unsigned>(c - 'a') + 10;
    } else if (base == 16 && c >= 'A' && c <= 'F') {
        value = static_cast<unsigned>(c - 'A') + 10;
    } else {
        return std::nullopt;
    }
    return value;
}

// Accumulates every remaining character as a digit of the base; fails on a
// character that is no digit, on no digits at all and above the limit.
std::optional<std::uint64_t> digitsValue(std::string_view digits, unsigned base,
                                         std::uint64_t limit) {
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (char c : digits) {
        const auto digit = digitValue(c, base);
        if (!digit) {
            return std::nullopt;
        }
        // Cannot wrap: value is at most the limit here, no more than FFFFFFFF, so one further
        // digit fits in 64 bits however long the text is.
        value = value * base + *digit;
        if (value > limit) {
            return std::nullopt;
        }
    }
    return value;
}

std::optional<std::int32_t> parse(std::string_view text) {
    const auto start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    text.remove_prefix(start);

    // Signs are looked for only after this loop, so "-$10" reaches the decimal branch as "$10" and
    // is rejected, as is "$-1" here.
    for (std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (text.starts_with(prefix)) {
            const auto value = digitsValue(text.substr(prefix.size()), 16, 0xFFFFFFFFu);
            if (!value) {
                return std::nullopt;
            }
            // The 32 bits are the number's two's complement: FFFFFFFF is -1.
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(*value));
        }
    }

    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    constexpr std::uint64_t kMaxPositive = std::numeric_limits<std::int32_t>::max();
    // The negative side reaches one further: "-2147483648" is accepted, "2147483648" is not.
    const auto magnitude = digitsValue(text, 10, negative ? kMaxPositive + 1 : kMaxPositive);
    if (!magnitude) {
        return std::nullopt;
    }
    // Negated in 64 bits, because the magnitude 2147483648 has no positive 32-bit form.
    const auto signedMagnitude = static_cast<std::int64_t>(*magnitude);
    return static_cast<std::int32_t>(negative ? -signedMagnitude : signedMagnitude);
}

}  // namespace

std::int32_t parseInteger(std::string_view text) {
    if (const auto value = parse(text)) {
        return *value;
    }
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

std::string integerText(std::int32_t value) {
    return std::to_string(value);
}

}  // namespace zelvar::settings
