#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelvar::platform {

// The two encodings of the registry editor's files, converted without loss:
// every valid UTF-16LE text gives one UTF-8 text and back again. Plain C++ so
// that the settings file's parser, which uses them, can be fuzzed without Qt;
// Qt's decoders would also have to be checked for the replacement characters
// they put in for what does not decode, which is a refusal here.

// Whether the bytes are UTF-8: no overlong forms, no surrogates, nothing above
// U+10FFFF.
bool isUtf8(std::string_view bytes);

// UTF-16LE bytes as UTF-8; nothing when their count is odd or a surrogate
// stands unpaired. A byte order mark is a character like any other.
std::optional<std::string> utf16leToUtf8(std::string_view bytes);

// UTF-8 as UTF-16LE bytes; nothing when the text is not UTF-8.
std::optional<std::string> utf8ToUtf16le(std::string_view text);

}  // namespace zelvar::platform
