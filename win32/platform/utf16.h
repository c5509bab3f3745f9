#pragma once

#include <string>
#include <string_view>

namespace zelvar::win32::platform {

// The program's texts are UTF-8; the W functions of the API take UTF-16.
// A sequence that is not valid in its encoding becomes U+FFFD; NULs inside
// the text are kept.
std::wstring ToUtf16(std::string_view utf8);
std::string ToUtf8(std::wstring_view utf16);

}  // namespace zelvar::win32::platform
