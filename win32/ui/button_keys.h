#pragma once

#include <vector>

#include "win32/platform/windows_api.h"

namespace zelvar::win32::ui {

// What the keyboard does on the buttons of a window that is no dialog but
// is run like one (IsDialogMessageW in its message loop).

// Enter and keypad Enter press the push button while it has the focus, as
// Space does, and nothing else does: no button is a default button, which
// Enter would press wherever the focus is. A held Enter presses it once; its
// repeats are ignored, or a press that closes a dialog would go on to the
// button that has the focus after it ("Koniec" behind "Zrušiť").
void PressOnEnter(HWND button);

// The arrow keys move the focus to the next or previous radio button of the
// group (in the group's order, round it, skipping disabled ones) and select
// it, as a click does. The group must outlive its buttons.
void MoveByArrows(HWND radio, const std::vector<HWND>& group);

// The parent's notice of a click on a button (WM_COMMAND with BN_CLICKED).
void SendClick(HWND button);

}  // namespace zelvar::win32::ui
