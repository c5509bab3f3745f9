/*
 * Supplies the default clock for timing the sleep; its origin is arbitrary, so only the difference
 * between two readings means anything.
 */
#include "frontend/scrolling_text_hooks.h"

#include <chrono>

namespace zelvar::frontend {

std::int64_t ScrollingTextHooks::Milliseconds() const {
    using std::chrono::duration_cast;
    using std::chrono::milliseconds;
    using std::chrono::steady_clock;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace zelvar::frontend
