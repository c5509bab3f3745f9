#pragma once

#include <cstdint>

namespace zelvar::form {

// Where the line of text sits vertically in the control.
enum class TTextLayout : std::uint8_t { tlTop, tlCenter, tlBottom };

// In tdLeftToRight the text enters at the left edge and moves right.
enum class TTextDirection : std::uint8_t { tdLeftToRight, tdRightToLeft };

}  // namespace zelvar::form
