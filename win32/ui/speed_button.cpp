#include "win32/ui/speed_button.h"

#include <new>
#include <stdexcept>

#include "win32/ui/button_keys.h"
#include "win32/ui/window_class.h"

namespace zelvar::win32::ui {

namespace {

// What the button keeps: its font, and whether the pointer is over it and
// whether the left button holds it.
struct State {
    HFONT font = nullptr;
    bool hot = false;
    bool held = false;
};

State& stateOf(HWND button) {
    return *reinterpret_cast<State*>(GetWindowLongPtrW(button, GWLP_USERDATA));
}

bool pointerInside(HWND button) {
    POINT pointer{};
    GetCursorPos(&pointer);
    RECT area{};
    GetWindowRect(button, &area);
    return PtInRect(&area, pointer) && WindowFromPoint(pointer) == button;
}

void paint(HWND button, HDC dc) {
    const State& state = stateOf(button);
    RECT area{};
    GetClientRect(button, &area);
    FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
    const bool enabled = IsWindowEnabled(button) != FALSE;
    const bool down = enabled && state.held && state.hot;
    if (enabled && (state.hot || state.held)) {
        DrawEdge(dc, &area, down ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
    }
    wchar_t text[128] = {};
    GetWindowTextW(button, text, static_cast<int>(std::size(text)));
    HGDIOBJ old = state.font ? SelectObject(dc, state.font) : nullptr;
    SetBkMode(dc, TRANSPARENT);
    RECT place = area;
    if (down) {
        OffsetRect(&place, 1, 1);
    }
    const UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
    if (enabled) {
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        DrawTextW(dc, text, -1, &place, format);
    } else {
        // Engraved, as a disabled button's text is.
        RECT light = place;
        OffsetRect(&light, 1, 1);
        SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
        DrawTextW(dc, text, -1, &light, format);
        SetTextColor(dc, GetSysColor(COLOR_BTNSHADOW));
        DrawTextW(dc, text, -1, &place, format);
    }
    if (old) {
        SelectObject(dc, old);
    }
}

void setHot(HWND button, bool hot) {
    State& state = stateOf(button);
    if (state.hot != hot) {
        state.hot = hot;
        InvalidateRect(button, nullptr, FALSE);
    }
}

LRESULT CALLBACK procedure(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* state = new (std::nothrow) State;
        if (!state) {
            return FALSE;
        }
        SetWindowLongPtrW(button, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
    }
    if (GetWindowLongPtrW(button, GWLP_USERDATA) == 0) {
        return DefWindowProcW(button, message, wParam, lParam);
    }
    switch (message) {
        case WM_NCDESTROY:
            delete reinterpret_cast<State*>(GetWindowLongPtrW(button, GWLP_USERDATA));
            SetWindowLongPtrW(button, GWLP_USERDATA, 0);
            break;
        case WM_SETFONT:
            stateOf(button).font = reinterpret_cast<HFONT>(wParam);
            if (LOWORD(lParam)) {
                InvalidateRect(button, nullptr, FALSE);
            }
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(stateOf(button).font);
        case WM_SETTEXT: {
            const LRESULT result = DefWindowProcW(button, message, wParam, lParam);
            InvalidateRect(button, nullptr, FALSE);
            return result;
        }
        case WM_ENABLE:
            if (!wParam) {
                stateOf(button).hot = false;
                if (GetCapture() == button) {
                    ReleaseCapture();
                }
            }
            InvalidateRect(button, nullptr, FALSE);
            return 0;
        case WM_MOUSEMOVE: {
            TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, button, 0};
            TrackMouseEvent(&track);
            setHot(button, stateOf(button).held ? pointerInside(button) : true);
            return 0;
        }
        case WM_MOUSELEAVE:
            if (!stateOf(button).held) {
                setHot(button, false);
            }
            return 0;
        case WM_LBUTTONDOWN:
            // No SetFocus: the focus stays where it was.
            stateOf(button).held = true;
            stateOf(button).hot = true;
            SetCapture(button);
            InvalidateRect(button, nullptr, FALSE);
            return 0;
        case WM_LBUTTONUP: {
            State& state = stateOf(button);
            const bool click = state.held && pointerInside(button);
            state.held = false;
            state.hot = pointerInside(button);
            if (GetCapture() == button) {
                ReleaseCapture();
            }
            InvalidateRect(button, nullptr, FALSE);
            UpdateWindow(button);
            if (click) {
                SendClick(button);
            }
            return 0;
        }
        case WM_CAPTURECHANGED:
            if (stateOf(button).held) {
                stateOf(button).held = false;
                InvalidateRect(button, nullptr, FALSE);
            }
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT paintStruct;
            HDC dc = BeginPaint(button, &paintStruct);
            paint(button, dc);
            EndPaint(button, &paintStruct);
            return 0;
        }
        case WM_GETDLGCODE:
            // Nothing the dialog manager would give a key or the focus to.
            return DLGC_STATIC;
        default:
            break;
    }
    return DefWindowProcW(button, message, wParam, lParam);
}

}  // namespace

HWND CreateSpeedButton(HWND parent, int id, const wchar_t* caption, const RECT& bounds) {
    RegisterWindowClass(kSpeedButtonClass, &procedure, IDC_ARROW);
    HWND button = CreateWindowExW(
        0, kSpeedButtonClass, caption, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_GROUP,
        bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    if (!button) {
        throw std::runtime_error("the flat button cannot be made");
    }
    return button;
}

}  // namespace zelvar::win32::ui
