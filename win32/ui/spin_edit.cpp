#include "win32/ui/spin_edit.h"

#include <stdexcept>
#include <string>

#include "win32/platform/utf16.h"
#include "win32/ui/guarded.h"
#include "win32/ui/modal_owner.h"

namespace zelvar::win32::ui {

namespace {

using frontend::SpinArrow;
using frontend::SpinKey;

constexpr UINT_PTR kSubclassId = 0x5A53;  // one subclass of this kind per window

// The control characters with which the EDIT would change its text:
// Backspace, Ctrl+V, Ctrl+X, Ctrl+Y and Ctrl+Z. Ctrl+A and Ctrl+C only
// select and copy.
std::optional<SpinKey> commandOf(WPARAM character) {
    switch (character) {
        case 0x08:
            return SpinKey::Backspace;
        case 0x16:
            return SpinKey::Paste;
        case 0x18:
            return SpinKey::Cut;
        case 0x19:
            return SpinKey::Redo;
        case 0x1A:
            return SpinKey::Undo;
        default:
            return std::nullopt;
    }
}

// The keys the model decides on; Delete and Shift+Insert the EDIT would carry
// out without a character.
std::optional<SpinKey> keyOf(WPARAM key) {
    switch (key) {
        case VK_UP:
            return SpinKey::Up;
        case VK_DOWN:
            return SpinKey::Down;
        case VK_PRIOR:
            return SpinKey::PageUp;
        case VK_NEXT:
            return SpinKey::PageDown;
        case VK_DELETE:
            return SpinKey::Delete;
        case VK_INSERT:
            if ((GetKeyState(VK_SHIFT) & 0x8000) != 0) {
                return SpinKey::Paste;
            }
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

// The editing commands of the EDIT's context menu and of other programs.
std::optional<SpinKey> editCommandOf(UINT message) {
    switch (message) {
        case WM_PASTE:
            return SpinKey::Paste;
        case WM_CUT:
            return SpinKey::Cut;
        case WM_CLEAR:
            return SpinKey::Delete;
        case WM_UNDO:
        case EM_UNDO:
            return SpinKey::Undo;
        default:
            return std::nullopt;
    }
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
    : model_(*this, beeper, settings) {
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
    // The box's text is the model's: the up-down writes none of its own.
    arrows_ =
        CreateWindowExW(0, UPDOWN_CLASSW, L"",
                        WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | UDS_ALIGNRIGHT | UDS_ARROWKEYS, 0,
                        0, 0, 0, parent, nullptr, instance, nullptr);
    if (!arrows_) {
        DestroyWindow(edit_);
        throw std::runtime_error("a spin box cannot be made");
    }
    SendMessageW(arrows_, UDM_SETBUDDY, reinterpret_cast<WPARAM>(edit_), 0);
    SendMessageW(arrows_, UDM_SETRANGE32, static_cast<WPARAM>(settings.minimum),
                 static_cast<LPARAM>(settings.maximum));
    model_.Created();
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

void TSpinEdit::setEnabled(bool enabled) {
    model_.EnabledChanged(enabled);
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

std::optional<LRESULT> TSpinEdit::notify(const NMHDR& header) const {
    if (header.hwndFrom != arrows_ || header.code != static_cast<UINT>(UDN_DELTAPOS)) {
        return std::nullopt;
    }
    // The up-down's own steps, from the mouse and from the keys, are
    // refused: the model steps.
    return TRUE;
}

std::optional<LRESULT> TSpinEdit::colour(HWND control, HDC dc) const {
    if (control != edit_ || !IsWindowEnabled(edit_)) {
        return std::nullopt;
    }
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
}

LRESULT CALLBACK TSpinEdit::editProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                          UINT_PTR, DWORD_PTR self) {
    return guardedOr(
        [&] { return reinterpret_cast<TSpinEdit*>(self)->editMessage(message, wParam, lParam); },
        window, message, wParam, lParam);
}

LRESULT TSpinEdit::editMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CHAR: {
            const std::optional<SpinKey> command = commandOf(wParam);
            if (command ? model_.Key(*command) : model_.Character(static_cast<char32_t>(wParam))) {
                return 0;
            }
            break;
        }
        case WM_KEYDOWN:
            if (const std::optional<SpinKey> key = keyOf(wParam); key && model_.Key(*key)) {
                // The up-down still draws its arrow pressed for Up and Down.
                return *key == SpinKey::Up || *key == SpinKey::Down
                           ? DefSubclassProc(edit_, message, wParam, lParam)
                           : 0;
            }
            break;
        case WM_SETTEXT: {
            const LRESULT set = DefSubclassProc(edit_, message, wParam, lParam);
            if (set != FALSE) {
                const auto* text = reinterpret_cast<const wchar_t*>(lParam);
                model_.TextChanged(platform::ToUtf8(text != nullptr ? text : L""));
            }
            return set;
        }
        case WM_MOUSEWHEEL:
            if (model_.Wheel()) {
                return 0;
            }
            break;
        default:
            if (const std::optional<SpinKey> command = editCommandOf(message);
                command && model_.Key(*command)) {
                return 0;
            }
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
            model_.PressArrow(arrowAt(lParam));
            break;
        case WM_MOUSEMOVE:
            model_.PointerMoved(arrowAt(lParam));
            break;
        case WM_LBUTTONUP:
            model_.ReleaseArrow(arrowAt(lParam));
            break;
        case WM_TIMER:
            if (wParam == kRepeatTimer) {
                model_.RepeatTimer();
                return 0;
            }
            break;
        case WM_CAPTURECHANGED:
        case WM_CANCELMODE:
            // The press ends without a release over the arrow: a box disabled
            // or hidden while it is held, a window that took the mouse.
            model_.LetGo();
            break;
        case WM_MOUSEWHEEL:
            if (model_.Wheel()) {
                return 0;
            }
            break;
        default:
            break;
    }
    return DefSubclassProc(arrows_, message, wParam, lParam);
}

SpinArrow TSpinEdit::arrowAt(LPARAM point) const {
    RECT area{};
    GetClientRect(arrows_, &area);
    const POINT at{static_cast<short>(LOWORD(point)), static_cast<short>(HIWORD(point))};
    if (!PtInRect(&area, at)) {
        return SpinArrow::None;
    }
    // The upper half steps up.
    return at.y < (area.bottom - area.top) / 2 ? SpinArrow::Up : SpinArrow::Down;
}

void TSpinEdit::ShowValue(int value, std::string_view text) {
    SetWindowTextW(edit_, platform::ToUtf16(text).c_str());
    // The up-down's own position, for what asks it.
    SendMessageW(arrows_, UDM_SETPOS32, 0, value);
}

void TSpinEdit::TakeFocus() {
    SetFocus(edit_);
}

void TSpinEdit::StartRepeat(int period) {
    SetTimer(arrows_, kRepeatTimer, static_cast<UINT>(period), nullptr);
}

void TSpinEdit::StopRepeat() {
    KillTimer(arrows_, kRepeatTimer);
}

}  // namespace zelvar::win32::ui
