#include "win32/ui/spin_edit.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "win32/platform/utf16.h"
#include "win32/ui/class_query.h"
#include "win32/ui/guarded.h"
#include "win32/ui/modal_owner.h"

namespace zelvar::win32::ui {

namespace {

constexpr UINT_PTR kSubclassId = 0x5A53;  // one subclass of this kind per window

// Characters that would change the text: everything printable, and the
// control characters of Backspace, Ctrl+V, Ctrl+X, Ctrl+Y and Ctrl+Z.
// Ctrl+A and Ctrl+C only select and copy.
bool editsText(WPARAM character) {
    return character >= 0x20 || character == 0x08 || character == 0x16 || character == 0x18 ||
           character == 0x19 || character == 0x1A;
}

bool shiftDown() {
    return (GetKeyState(VK_SHIFT) & 0x8000) != 0;
}

// A message of the box or its arrows, handled guarded: when the handler
// fails (the beep), the failure is shown and the control's own handling
// takes the message.
template <typename Body>
LRESULT guardedOr(Body body, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (RunGuarded(modalOwner(), [&] { result = body(); })) {
        return result;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace

TSpinEdit::TSpinEdit(HWND parent, int id, core::Beeper& beeper, const form::SpinSettings& settings,
                     const RECT& bounds)
    : beeper_(beeper), settings_(settings) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    edit_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                            WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP | WS_GROUP |
                                ES_LEFT | ES_AUTOHSCROLL | ES_READONLY,
                            bounds.left, bounds.top, bounds.right - bounds.left,
                            bounds.bottom - bounds.top, parent,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    if (!edit_) {
        throw std::runtime_error("a spin box cannot be made");
    }
    SendMessageW(edit_, EM_LIMITTEXT, static_cast<WPARAM>(settings.maxLength), 0);
    // UDS_ALIGNRIGHT puts the arrows inside the box's bounds, at its right.
    arrows_ = CreateWindowExW(0, UPDOWN_CLASSW, L"",
                              WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | UDS_ALIGNRIGHT |
                                  UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS,
                              0, 0, 0, 0, parent, nullptr, instance, nullptr);
    if (!arrows_) {
        DestroyWindow(edit_);
        throw std::runtime_error("a spin box cannot be made");
    }
    SendMessageW(arrows_, UDM_SETBUDDY, reinterpret_cast<WPARAM>(edit_), 0);
    SendMessageW(arrows_, UDM_SETRANGE32, static_cast<WPARAM>(settings_.minimum),
                 static_cast<LPARAM>(settings_.maximum));
    setValue(settings.value);
    // After the up-down's own subclass of the box, so that this one sees the
    // box's messages first.
    SetWindowSubclass(edit_, &TSpinEdit::editProcedure, kSubclassId,
                      reinterpret_cast<DWORD_PTR>(this));
    SetWindowSubclass(arrows_, &TSpinEdit::arrowsProcedure, kSubclassId,
                      reinterpret_cast<DWORD_PTR>(this));
}

TSpinEdit::~TSpinEdit() {
    KillTimer(arrows_, kRepeatTimer);
    RemoveWindowSubclass(arrows_, &TSpinEdit::arrowsProcedure, kSubclassId);
    RemoveWindowSubclass(edit_, &TSpinEdit::editProcedure, kSubclassId);
    DestroyWindow(arrows_);
    DestroyWindow(edit_);
}

int TSpinEdit::Value() const {
    wchar_t text[16] = {};
    AskClassProcedure(edit_, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text));
    const std::string digits = platform::ToUtf8(text);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) {
        return settings_.minimum;
    }
    return value;
}

void TSpinEdit::setValue(int value) {
    // UDS_SETBUDDYINT writes the number into the box.
    SendMessageW(arrows_, UDM_SETPOS32, 0, form::Clamped(settings_, value));
}

void TSpinEdit::setEnabled(bool enabled) {
    if (!enabled) {
        releaseArrow();
    }
    EnableWindow(edit_, enabled ? TRUE : FALSE);
    EnableWindow(arrows_, enabled ? TRUE : FALSE);
}

bool TSpinEdit::isEnabled() const {
    return IsWindowEnabled(edit_) != FALSE;
}

void TSpinEdit::setBounds(const RECT& bounds) {
    SetWindowPos(edit_, nullptr, bounds.left, bounds.top, bounds.right - bounds.left,
                 bounds.bottom - bounds.top, SWP_NOZORDER | SWP_NOACTIVATE);
    // Setting the buddy again narrows the box and puts the arrows at its
    // right, over its border.
    SendMessageW(arrows_, UDM_SETBUDDY, reinterpret_cast<WPARAM>(edit_), 0);
    // The pair then ends a little short of the bounds: it is moved out to
    // their right edge, the box widened as much.
    RECT arrows{};
    GetWindowRect(arrows_, &arrows);
    MapWindowPoints(HWND_DESKTOP, GetParent(arrows_), reinterpret_cast<POINT*>(&arrows), 2);
    const int shortBy = bounds.right - arrows.right;
    if (shortBy != 0) {
        RECT box{};
        GetWindowRect(edit_, &box);
        SetWindowPos(edit_, nullptr, 0, 0, box.right - box.left + shortBy,
                     bounds.bottom - bounds.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        SetWindowPos(arrows_, nullptr, arrows.left + shortBy, arrows.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void TSpinEdit::setFont(HFONT font) {
    SendMessageW(edit_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

std::optional<LRESULT> TSpinEdit::notify(const NMHDR& header) {
    if (header.hwndFrom != arrows_ || header.code != static_cast<UINT>(UDN_DELTAPOS)) {
        return std::nullopt;
    }
    // The up-down's own steps from the mouse are refused: the arrows step
    // here, on the release. Its steps from the keys go through.
    return held_.held() ? TRUE : FALSE;
}

std::optional<LRESULT> TSpinEdit::colour(HWND control, HDC dc) const {
    if (control != edit_ || !IsWindowEnabled(edit_)) {
        return std::nullopt;
    }
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
}

void TSpinEdit::refuse() {
    beeper_.MessageBeep(form::kRefusedKeyBeep);
}

LRESULT CALLBACK TSpinEdit::editProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                          UINT_PTR, DWORD_PTR self) {
    return guardedOr(
        [&] { return reinterpret_cast<TSpinEdit*>(self)->editMessage(message, wParam, lParam); },
        window, message, wParam, lParam);
}

LRESULT TSpinEdit::editMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CHAR:
            if (editsText(wParam)) {
                refuse();
                return 0;
            }
            break;
        case WM_KEYDOWN:
            // Delete and Shift+Delete (cut), Shift+Insert (paste), which the
            // box would carry out without a character.
            if (wParam == VK_DELETE || (wParam == VK_INSERT && shiftDown())) {
                refuse();
                return 0;
            }
            break;
        case WM_PASTE:
        case WM_CUT:
        case WM_CLEAR:
        case WM_UNDO:
        case EM_UNDO:
            refuse();
            return 0;
        case WM_MOUSEWHEEL:
            return 0;
        default:
            break;
    }
    return DefSubclassProc(edit_, message, wParam, lParam);
}

LRESULT CALLBACK TSpinEdit::arrowsProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                            UINT_PTR, DWORD_PTR self) {
    return guardedOr(
        [&] { return reinterpret_cast<TSpinEdit*>(self)->arrowsMessage(message, wParam, lParam); },
        window, message, wParam, lParam);
}

LRESULT TSpinEdit::arrowsMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            // Set before the up-down sees the press, which it answers with a
            // step of its own at once.
            pressArrow(arrowAt(lParam));
            break;
        case WM_MOUSEMOVE:
            held_.moved(held_.held() && arrowAt(lParam) == held_.pressed());
            break;
        case WM_LBUTTONUP: {
            KillTimer(arrows_, kRepeatTimer);
            const int by = held_.release(held_.held() && arrowAt(lParam) == held_.pressed());
            const LRESULT result = DefSubclassProc(arrows_, message, wParam, lParam);
            step(by);
            return result;
        }
        case WM_TIMER:
            if (wParam == kRepeatTimer) {
                // A tick already on its way when the arrow was let go.
                if (!held_.held()) {
                    KillTimer(arrows_, kRepeatTimer);
                    return 0;
                }
                SetTimer(arrows_, kRepeatTimer, form::SpinArrows::kRepeatMs, nullptr);
                step(held_.repeat());
                return 0;
            }
            break;
        case WM_CAPTURECHANGED:
        case WM_CANCELMODE:
            // The press ends without a release over the arrow: a box disabled
            // or hidden while it is held, a window that took the mouse.
            releaseArrow();
            break;
        case WM_MOUSEWHEEL:
            return 0;
        default:
            break;
    }
    return DefSubclassProc(arrows_, message, wParam, lParam);
}

TSpinEdit::Arrow TSpinEdit::arrowAt(LPARAM point) const {
    RECT area{};
    GetClientRect(arrows_, &area);
    const POINT at{static_cast<short>(LOWORD(point)), static_cast<short>(HIWORD(point))};
    if (!PtInRect(&area, at)) {
        return Arrow::None;
    }
    // The upper half steps up.
    return at.y < (area.bottom - area.top) / 2 ? Arrow::Up : Arrow::Down;
}

void TSpinEdit::pressArrow(Arrow arrow) {
    if (!IsWindowEnabled(arrows_) || !held_.press(arrow)) {
        return;
    }
    SetFocus(edit_);
    SetTimer(arrows_, kRepeatTimer, form::SpinArrows::kFirstRepeatMs, nullptr);
}

void TSpinEdit::releaseArrow() {
    KillTimer(arrows_, kRepeatTimer);
    held_.letGo();
}

void TSpinEdit::step(int by) {
    if (by != 0) {
        setValue(Value() + by);
    }
}

}  // namespace zelvar::win32::ui
