#pragma once

#include <functional>
#include <vector>

#include "form/window.h"

namespace zelvar::form {

// Where the keyboard moves the focus among the controls of a window. A front
// end answers for each control what its window can do now (shown, enabled,
// selected); the rules are these.

// Whether a control that takes the focus is a Tab stop, selected (a radio
// button, a check box ticked) or not: of the radio buttons of a group only
// the selected one is; the arrow keys move between them.
constexpr bool IsTabStop(const Control& control, bool selected) {
    return TakesFocus(control.kind) && (control.kind != Kind::RadioButton || selected);
}

// Whether a control can take the focus now, as its window tells.
using CanFocus = std::function<bool(const Control&)>;

// The control that Tab moves the focus to from `from` (nullptr: from none,
// so the first), Shift+Tab (backward) the other way: the next in TabOrder,
// round the whole window, that isTabStopNow answers true for. The focus
// stays on `from` when it is the only one; nullptr when there is none.
const Control* NextTabStop(const Window& window, const Control* from, bool backward,
                           const CanFocus& isTabStopNow);

// The radio buttons of a group: those of one parent, in creation order.
std::vector<const Control*> RadioGroupOf(const Window& window, const Control& radio);

// The radio button an arrow key moves the focus to from `radio`, and
// selects as a click does: the next of the group (forward: Down and Right)
// or the previous one (Up and Left), round the group, the first that
// canFocus answers true for; nullptr when no other can take it.
const Control* ArrowTarget(const Window& window, const Control& radio, bool forward,
                           const CanFocus& canFocus);

}  // namespace zelvar::form
