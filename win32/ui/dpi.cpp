/*
 * Turns the form's 96 dpi pixels into sizes and rectangles on the screen, and sizes a window so
 * that its client area comes out as designed. ScaledToDpi does the arithmetic that the other
 * sizing functions build on. The two per-DPI calls of user32 are looked up once each, with older
 * calls standing in where they are absent.
 */
#include "win32/ui/dpi.h"

namespace zelvar::win32::ui {

namespace {

// Looked up at run time: the program runs on Windows 7 too, where user32
// has neither.
using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
using AdjustForDpiFunction = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);

template <typename Function>
Function user32Function(const char* name) {
    // Null when user32 does not export the name; the callers test for that and take the older
    // call.
    return reinterpret_cast<Function>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

int screenDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    // GetDeviceCaps gives 0 when there is no DC; the design DPI then leaves sizes unscaled.
    return dpi > 0 ? dpi : kDesignDpi;
}

}  // namespace

int DpiOf(HWND window) {
    static const auto getDpiForWindow = user32Function<GetDpiForWindowFunction>("GetDpiForWindow");
    if (window && getDpiForWindow) {
        const UINT dpi = getDpiForWindow(window);
        if (dpi > 0) {
            return static_cast<int>(dpi);
        }
    }
    return screenDpi();
}

int ScaledToDpi(int designPixels, int dpi) {
    // 75 pixels at 144 dpi: 75 * 144 / 96 = 112.5, which MulDiv rounds to 113.
    return MulDiv(designPixels, dpi, kDesignDpi);
}

RECT ScaledBounds(const form::Bounds& bounds, int dpi) {
    // The edges are scaled, not the widths, so that neighbours that touch still touch: 5 to 10 at
    // 144 dpi becomes 8 to 15, and a control starting at 10 starts at 15 too.
    return {ScaledToDpi(bounds.left, dpi), ScaledToDpi(bounds.top, dpi),
            ScaledToDpi(bounds.right(), dpi), ScaledToDpi(bounds.bottom(), dpi)};
}

SIZE FrameSizeFor(form::Size clientSize, DWORD style, DWORD extendedStyle, int dpi) {
    static const auto adjustForDpi =
        user32Function<AdjustForDpiFunction>("AdjustWindowRectExForDpi");
    RECT frame{0, 0, ScaledToDpi(clientSize.width, dpi), ScaledToDpi(clientSize.height, dpi)};
    if (adjustForDpi) {
        adjustForDpi(&frame, style, FALSE, extendedStyle, static_cast<UINT>(dpi));
    } else {
        AdjustWindowRectEx(&frame, style, FALSE, extendedStyle);
    }
    // The adjusted rectangle reaches left of and above 0, so the size is the difference: -8 to 308
    // is 316 wide.
    return {frame.right - frame.left, frame.bottom - frame.top};
}

void SizeToClient(HWND window, form::Size clientSize, DWORD style, DWORD extendedStyle, int dpi,
                  const RECT* suggested) {
    const SIZE client{ScaledToDpi(clientSize.width, dpi), ScaledToDpi(clientSize.height, dpi)};
    const SIZE outer = FrameSizeFor(clientSize, style, extendedStyle, dpi);
    // Without a suggested place SWP_NOMOVE makes Windows ignore the zeros in left and top.
    const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (suggested ? 0U : UINT{SWP_NOMOVE});
    const int left = suggested ? suggested->left : 0;
    const int top = suggested ? suggested->top : 0;
    SetWindowPos(window, nullptr, left, top, outer.cx, outer.cy, flags);
    // The frame the system gives the window may differ from what it
    // answered for the style at the DPI: the client area decides.
    RECT area{};
    GetClientRect(window, &area);
    if (area.right != client.cx || area.bottom != client.cy) {
        // If 400 was wanted and the client area is 396 wide, the outer width grows by 4.
        SetWindowPos(window, nullptr, left, top, outer.cx + client.cx - area.right,
                     outer.cy + client.cy - area.bottom, flags);
    }
}

}  // namespace zelvar::win32::ui
