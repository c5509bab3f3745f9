#pragma once

#include "win32/platform/windows_api.h"

namespace zelvar::win32::ui {

// The flat button "O programe...", TSpeedButton with Flat: a button drawn
// without a border until the pointer is over it, raised then and sunken while
// it is held, that never takes the focus (a click leaves the focus where it
// was, and Tab passes it by). A click, a press released over it, tells the
// parent as a BUTTON does: WM_COMMAND with BN_CLICKED and its id. Its text
// and font are the window's own (WM_SETTEXT, WM_SETFONT).
//
// A window class of its own: a BUTTON takes the focus when it is pressed.
inline constexpr wchar_t kSpeedButtonClass[] = L"TSpeedButton";

HWND CreateSpeedButton(HWND parent, int id, const wchar_t* caption, const RECT& bounds);

}  // namespace zelvar::win32::ui
