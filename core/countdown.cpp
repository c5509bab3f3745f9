/*
 * Lowers the count and reports the one tick landing on zero.
 */
#include "core/countdown.h"

#include <limits>

namespace zelvar::core {

bool Countdown::tick() {
    if (value_ > std::numeric_limits<std::int32_t>::min()) {
        --value_;
    }
    return value_ == 0;
}

}  // namespace zelvar::core
