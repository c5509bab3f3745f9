#pragma once

#include <string>
#include <string_view>

namespace zelvar::core {

// The text the application's default exception handler shows for an error's
// message (UTF-8): a full stop is added when the last character sorts after
// ".", so that "'7 ' is not a valid integer value" gains one and "Invalid data
// type for 'Minuta'" does not. Every character beyond ASCII sorts after ".",
// and so does the last byte of its UTF-8 sequence, so the last byte decides.
std::string ExceptionMessageText(std::string_view message);

}  // namespace zelvar::core
