#pragma once

#include "win32/platform/windows_api.h"

namespace zelvar::win32::ui {

// For a window's WM_MOUSEMOVE (its lParam): whether the pointer is on the
// window's bare surface, where none of its visible controls lies. Labels
// and frames let the pointer through to their window, so moves over them
// arrive there too.
inline bool IsOverBareSurface(HWND window, LPARAM mouseMovePoint) {
    const POINT point{static_cast<short>(LOWORD(mouseMovePoint)),
                      static_cast<short>(HIWORD(mouseMovePoint))};
    return ChildWindowFromPointEx(window, point, CWP_SKIPINVISIBLE) == window;
}

}  // namespace zelvar::win32::ui
