#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace zelvar::form {

// The enabling rules of the main window's mode controls. Each sets the
// enabled state of a fixed list of controls, in the list's order, and does
// nothing else; a control that is not in a rule's list is not touched by it.
enum class EnablingRule : std::uint8_t {
    // The clock-time mode: its frame and inputs enabled, the uptime's disabled.
    Vyp1Click,
    // The uptime mode: the other way round.
    Vyp2Click,
    // An armed schedule: the mode choice and every input disabled, the frames
    // as they were, the options untouched.
    ZamkniVolby,
};

struct Enabling {
    // A control of Form1.
    std::string_view control;
    bool enabled;
};

std::span<const Enabling> EnablingOf(EnablingRule rule);

// What the rule sets the control to, or nothing when it does not touch it.
std::optional<bool> EnablingIn(EnablingRule rule, std::string_view control);

}  // namespace zelvar::form
