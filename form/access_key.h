#pragma once

#include <string_view>

namespace zelvar::form {

// The character a caption marks as its access key, the one that Alt with it
// presses the control: the character after the first "&" that does not
// stand in "&&", which is an ampersand itself. Its UTF-8 bytes, or "" when
// the caption marks none (a "&" at its end marks nothing).
std::string_view AccessKeyOf(std::string_view caption);

}  // namespace zelvar::form
