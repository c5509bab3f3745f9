#pragma once

#include <cstdint>

namespace zelvar::form {

// a * b / c on the exact 64-bit product, rounded to the nearest integer with
// an exact half going away from zero, as the Windows MulDiv does; also like
// it, -1 when c is 0 or the result does not fit in 32 bits. The fades are
// graded with this rounding, so their levels depend on it.
std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c);

}  // namespace zelvar::form
