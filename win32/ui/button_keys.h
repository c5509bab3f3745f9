#pragma once

#include "form/control.h"
#include "frontend/control_keys.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32::ui {

// What the keyboard does on the controls of a window that is no dialog but
// is run like one (IsDialogMessageW in its message loop, or a dialog's wait).

// Where Tab and the arrow keys move the focus from a control of the window:
// the window's own answer (its form's rules), or null for nowhere.
class FocusMoves {
public:
    virtual ~FocusMoves() = default;
    virtual HWND tabTarget(HWND from, bool backward) const = 0;
    virtual HWND arrowTarget(HWND radio, bool forward) const = 0;
    // The form's control of a child window, or nullptr.
    virtual const form::Control* controlOf(HWND child) const = 0;
};

// A WM_KEYDOWN as the shared key rules take it.
frontend::KeyPress KeyPressOf(WPARAM key, LPARAM flags);

// Enter and keypad Enter press the push button while it has the focus, as
// Space does, and as frontend::ActionOf has it: no button is a default
// button, and a held Enter presses it once.
void PressOnEnter(HWND button);

// Tab and Shift+Tab on a control that takes the focus: the control takes the
// key from the dialog manager and, as frontend::ActionOf has it, moves the
// focus where moves says (a text
// box is then all selected, as the dialog manager leaves it). Windows would
// move it in the order of the child windows, which is the order in which
// they are drawn over each other. moves must outlive the control.
void MoveByTab(HWND control, const FocusMoves& moves);

// The arrow keys on a radio button move the focus, as frontend::ActionOf
// has it, where moves says (the next or previous button of its group) and
// select that one, as a click
// does. moves must outlive the button.
void MoveByArrows(HWND radio, const FocusMoves& moves);

// The parent's notice of a click on a button (WM_COMMAND with BN_CLICKED).
void SendClick(HWND button);

}  // namespace zelvar::win32::ui
