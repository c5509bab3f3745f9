#pragma once

#include "win32/platform/windows_api.h"

namespace zelvar::win32::ui {

// Asks a control what it holds (WM_GETTEXT, BM_GETCHECK) of its window
// class's own procedure, past the subclasses of the window, none of which
// answers such a question itself. The schedule reads its controls at every
// tick, in the tray too, and under Wine each subclass a message passes
// looks the window's properties up in the server: a spin box's text went
// through four such lookups, a radio button's check through three.
LRESULT AskClassProcedure(HWND control, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

}  // namespace zelvar::win32::ui
