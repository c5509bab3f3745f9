#pragma once

#include "form/control.h"
#include "form/window.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32::ui {

// The windows are laid out in pixels at 96 dpi; each is shown at the DPI of
// the monitor it is on (the program is per-monitor DPI aware).
inline constexpr int kDesignDpi = form::kDesignDpi;

// The DPI a window is shown at: GetDpiForWindow where Windows has it (10,
// version 1607 on), else the screen's LOGPIXELSY. A null window: the screen's.
int DpiOf(HWND window);

// Pixels at 96 dpi as pixels at dpi, rounded as MulDiv rounds.
int ScaledToDpi(int designPixels, int dpi);
RECT ScaledBounds(const form::Bounds& bounds, int dpi);

// The size of a window's frame around a client area of the form's size at
// dpi, for the window's style: AdjustWindowRectExForDpi where Windows has
// it, else AdjustWindowRectEx.
SIZE FrameSizeFor(form::Size clientSize, DWORD style, DWORD extendedStyle, int dpi);

// Gives a window of the style the form's client size at dpi; at the
// suggested place's top-left corner, if any, else where it stands.
void SizeToClient(HWND window, form::Size clientSize, DWORD style, DWORD extendedStyle, int dpi,
                  const RECT* suggested = nullptr);

}  // namespace zelvar::win32::ui
