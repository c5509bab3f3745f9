#pragma once

#include <cstdint>

namespace zelvar::core {

// The confirmation's count of seconds, `Odpocet`, for both editions' TOtazka.
// Every showing starts it again at 11; a tick of the dialog's one-second
// timer lowers it by one, and the tick that reaches 0 ends the wait. The
// timer ticks from the dialog's creation on, shown or hidden, so the hidden
// dialog counts on below zero for the whole run.
class Countdown {
public:
    static constexpr std::int32_t kStart = 11;

    void restart() { value_ = kStart; }

    // What the dialog shows as it appears: the 10 that the first tick, up
    // to a second later, writes. Until then it would keep the last number
    // the hidden ticks wrote, negative once the program has run for more
    // than eleven seconds, or flash the 11.
    static constexpr std::int32_t shownAtStart() { return kStart - 1; }

    // One second; true when this tick reached 0. The count stops at the
    // smallest value instead of overflowing, however long the program runs.
    bool tick();

    std::int32_t value() const { return value_; }

private:
    std::int32_t value_ = kStart;
};

}  // namespace zelvar::core
