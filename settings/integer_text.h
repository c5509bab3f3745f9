#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zelvar::settings {

// Reads a stored number: blanks at the start are skipped, then either an
// optional sign and decimal digits, or one of "$", "x", "X", "0x", "0X" and
// hexadecimal digits up to FFFFFFFF taken as a signed 32-bit value. Nothing may
// follow the digits. Throws EConvertError for anything else, including decimal
// values outside the signed 32-bit range.
std::int32_t parseInteger(std::string_view text);

// The plain decimal text a number is stored as: an optional "-" and digits
// without leading zeros.
std::string integerText(std::int32_t value);

}  // namespace zelvar::settings
