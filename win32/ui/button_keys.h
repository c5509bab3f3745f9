#pragma once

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
};

// Enter and keypad Enter press the push button while it has the focus, as
// Space does, and nothing else does: no button is a default button, which
// Enter would press wherever the focus is. A held Enter presses it once; its
// repeats are ignored, or a press that closes a dialog would go on to the
// button that has the focus after it ("Koniec" behind "Zrušiť").
void PressOnEnter(HWND button);

// Tab and Shift+Tab on a control that takes the focus: the control takes the
// key from the dialog manager and moves the focus where moves says (a text
// box is then all selected, as the dialog manager leaves it). Windows would
// move it in the order of the child windows, which is the order in which
// they are drawn over each other. moves must outlive the control.
void MoveByTab(HWND control, const FocusMoves& moves);

// The arrow keys on a radio button move the focus where moves says (the
// next or previous button of its group) and select that one, as a click
// does. moves must outlive the button.
void MoveByArrows(HWND radio, const FocusMoves& moves);

// The parent's notice of a click on a button (WM_COMMAND with BN_CLICKED).
void SendClick(HWND button);

}  // namespace zelvar::win32::ui
