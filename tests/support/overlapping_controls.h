#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "form/lookup.h"
#include "form/stacking.h"
#include "form/window.h"

// The controls of a window that overlap on the screen, for the tests that
// read which of two is drawn over the other.
namespace zelvar::test_overlaps {

// Whether the control lies in the frame, at any depth.
inline bool Within(const form::Window& window, const form::Control& control,
                   std::string_view frame) {
    for (std::string_view parent = control.parent; !form::IsWindowItself(window, parent);
         parent = form::ControlNamed(window, parent).parent) {
        if (parent == frame) {
            return true;
        }
    }
    return false;
}

struct Overlap {
    const form::Control* lower;
    const form::Control* upper;
};

// The pairs whose areas meet (overlap answers it from the real windows),
// neither lying in the other, the lower one first as the form piles them.
inline std::vector<Overlap> OverlappingControls(
    const form::Window& window,
    const std::function<bool(const form::Control&, const form::Control&)>& overlap) {
    const std::vector<const form::Control*> pile = form::StackingOrder(window);
    std::vector<Overlap> found;
    for (std::size_t low = 0; low < pile.size(); ++low) {
        for (std::size_t high = low + 1; high < pile.size(); ++high) {
            const form::Control& lower = *pile[low];
            const form::Control& upper = *pile[high];
            if (!Within(window, lower, upper.name) && !Within(window, upper, lower.name) &&
                overlap(lower, upper)) {
                found.push_back({&lower, &upper});
            }
        }
    }
    return found;
}

// "lower/upper" for each pair.
inline std::vector<std::string> NamesOf(const std::vector<Overlap>& overlaps) {
    std::vector<std::string> names;
    for (const Overlap& overlap : overlaps) {
        names.push_back(std::string(overlap.lower->name) + "/" + std::string(overlap.upper->name));
    }
    return names;
}

}  // namespace zelvar::test_overlaps
