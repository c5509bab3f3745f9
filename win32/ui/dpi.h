#pragma once

#include "win32/platform/windows_api.h"

namespace zelvar::win32::ui {

// The layout counts in pixels at 96 dots per inch; a window shows it at the
// DPI of its monitor.
inline constexpr UINT kLayoutDpi = 96;

// The DPI of the window's monitor: GetDpiForWindow where Windows has it (a
// per-monitor aware program, Windows 10 on), else the system's.
UINT DpiOf(HWND window);
// The DPI of the whole screen, for a window that does not exist yet.
UINT SystemDpi();

// A length of the layout at a DPI, as Windows scales them (MulDiv).
int Scaled(int value, UINT dpi);

// The outer size of a window of the style whose client area is client, at a
// DPI: AdjustWindowRectExForDpi where Windows has it.
SIZE OuterSize(SIZE client, DWORD style, DWORD extendedStyle, UINT dpi);

}  // namespace zelvar::win32::ui
