#pragma once

#include <cstdint>

#include "form/control.h"

namespace zelvar::frontend {

// What a key press does on the controls and the small dialogs of the
// program, decided here for both editions: each turns its toolkit's key
// event into a KeyPress, asks, and carries the answer out.

enum class Key : std::uint8_t { Enter, Space, Tab, Escape, Left, Right, Up, Down, Other };

struct KeyPress {
    // Keypad Enter is Enter.
    Key key = Key::Other;
    bool shift = false;
    bool control = false;
    bool alt = false;
    // A repeat of a key held down.
    bool repeat = false;
};

enum class KeyAction : std::uint8_t {
    // The control's or the window's own handling, as the toolkit has it.
    Toolkit,
    // Taken, and nothing happens.
    Ignore,
    // The focused button pressed, as a click.
    Press,
    // The focus to the next Tab stop (form::NextTabStop) or the one before.
    FocusNext,
    FocusPrevious,
    // The next radio button of the group, or the one before, focused and
    // selected (form::ArrowTarget).
    SelectNext,
    SelectPrevious,
};

// A key pressed on a control of this kind that has the focus. Enter presses
// a push button, once for each press and only without Shift, Ctrl or Alt:
// no button is a default button, which Enter would press wherever the focus
// is, and a held Enter that closed a dialog would go on to the button that
// has the focus after it. Space presses it as the toolkit's buttons do. Tab
// and Shift+Tab move the focus round the window; the arrows go round a
// radio group.
KeyAction ActionOf(form::Kind focused, const KeyPress& press);

// A key that reaches a dialog of the program itself, no control having
// taken it. The dialogs have no default and no cancel button, so Enter and
// Escape do nothing there.
KeyAction DialogActionOf(const KeyPress& press);

}  // namespace zelvar::frontend
