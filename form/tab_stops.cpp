#include "form/tab_stops.h"

#include <algorithm>
#include <cstddef>

#include "form/lookup.h"

namespace zelvar::form {

namespace {

// The first of the controls after `from` in a ring that accept answers true
// for, `from` itself last; nullptr when there is none. A `from` outside the
// ring starts before its first control.
const Control* NextInRing(const std::vector<const Control*>& ring, const Control* from,
                          bool backward, const CanFocus& accept) {
    const auto count = static_cast<std::ptrdiff_t>(ring.size());
    if (count == 0) {
        return nullptr;
    }
    const auto here = std::find(ring.begin(), ring.end(), from);
    std::ptrdiff_t index = here == ring.end() ? (backward ? count : -1) : here - ring.begin();
    for (std::ptrdiff_t step = 0; step < count; ++step) {
        index = (index + (backward ? count - 1 : 1)) % count;
        const Control* candidate = ring[static_cast<std::size_t>(index)];
        if (accept(*candidate)) {
            return candidate;
        }
    }
    return nullptr;
}

}  // namespace

const Control* NextTabStop(const Window& window, const Control* from, bool backward,
                           const CanFocus& isTabStopNow) {
    return NextInRing(TabOrder(window), from, backward, isTabStopNow);
}

std::vector<const Control*> RadioGroupOf(const Window& window, const Control& radio) {
    std::vector<const Control*> group;
    for (const Control* sibling : ChildrenOf(window, radio.parent)) {
        if (sibling->kind == Kind::RadioButton) {
            group.push_back(sibling);
        }
    }
    return group;
}

const Control* ArrowTarget(const Window& window, const Control& radio, bool forward,
                           const CanFocus& canFocus) {
    return NextInRing(RadioGroupOf(window, radio), &radio, !forward, [&](const Control& candidate) {
        return &candidate != &radio && canFocus(candidate);
    });
}

}  // namespace zelvar::form
