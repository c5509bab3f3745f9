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

// The messages with which the EDIT would change its text or step, as the
// model knows them: keys, the control characters of Backspace, Ctrl+V,
// Ctrl+X, Ctrl+Y and Ctrl+Z (Ctrl+A and Ctrl+C only select and copy), and the
// editing commands of its context menu and of other programs.
struct KeyMessage {
    UINT message;
    WPARAM wParam;
    SpinKey key;
};
constexpr KeyMessage kKeyMessages[] = {{WM_KEYDOWN, VK_UP, SpinKey::Up},
                                       {WM_KEYDOWN, VK_DOWN, SpinKey::Down},
                                       {WM_KEYDOWN, VK_PRIOR, SpinKey::Page},
                                       {WM_KEYDOWN, VK_NEXT, SpinKey::Page},
                                       {WM_KEYDOWN, VK_DELETE, SpinKey::Delete},
                                       {WM_CHAR, 0x08, SpinKey::Backspace},
                                       {WM_CHAR, 0x16, SpinKey::Paste},
                                       {WM_CHAR, 0x18, SpinKey::Cut},
                                       {WM_CHAR, 0x19, SpinKey::Redo},
                                       {WM_CHAR, 0x1A, SpinKey::Undo},
                                       {WM_PASTE, 0, SpinKey::Paste},
                                       {WM_CUT, 0, SpinKey::Cut},
                                       {WM_CLEAR, 0, SpinKey::Delete},
                                       {WM_UNDO, 0, SpinKey::Undo},
                                       {EM_UNDO, 0, SpinKey::Undo}};

std::optional<SpinKey> keyOf(UINT message, WPARAM wParam) {
    // Shift+Insert pastes without a character.
    if (message == WM_KEYDOWN && wParam == VK_INSERT && (GetKeyState(VK_SHIFT) & 0x8000) != 0) {
        return SpinKey::Paste;
    }
    for (const KeyMessage& known : kKeyMessages) {
        if (known.message == message && known.wParam == wParam) {
            return known.key;
        }
    }
    return std::nullopt;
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
    setValue(settings.value);
    // After the up-down's own subclass of the box, so that this one sees the
    // box's messages first.
    SetWindowSubclass(edit_, &TSpinEdit::procedure, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
    SetWindowSubclass(arrows_, &TSpinEdit::procedure, kSubclassId,
                      reinterpret_cast<DWORD_PTR>(this));
}

TSpinEdit::~TSpinEdit() {
    KillTimer(arrows_, kRepeatTimer);
    RemoveWindowSubclass(arrows_, &TSpinEdit::procedure, kSubclassId);
    RemoveWindowSubclass(edit_, &TSpinEdit::procedure, kSubclassId);
    DestroyWindow(arrows_);
    DestroyWindow(edit_);
}

void TSpinEdit::setEnabled(bool enabled) {
    model_.EnabledChanged(enabled);
    EnableWindow(edit_, enabled ? TRUE : FALSE);
    EnableWindow(arrows_, enabled ? TRUE : FALSE);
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

// A message of the box or of its arrows, handled guarded: when the handler
// fails (the beep), the failure is shown and the control's own handling
// takes the message.
LRESULT CALLBACK TSpinEdit::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR, DWORD_PTR self) {
    auto* spin = reinterpret_cast<TSpinEdit*>(self);
    LRESULT result = 0;
    if (RunGuarded(modalOwner(), [&] {
            if (message == WM_MOUSEWHEEL && spin->model_.Wheel()) {
                result = 0;
            } else {
                result = window == spin->edit_ ? spin->editMessage(message, wParam, lParam)
                                               : spin->arrowsMessage(message, wParam, lParam);
            }
        })) {
        return result;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

LRESULT TSpinEdit::editMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (const std::optional<SpinKey> key = keyOf(message, wParam)) {
        if (model_.Key(*key)) {
            // The up-down still draws its arrow pressed for Up and Down.
            const bool arrowKey = *key == SpinKey::Up || *key == SpinKey::Down;
            return arrowKey ? DefSubclassProc(edit_, message, wParam, lParam) : 0;
        }
    } else if (message == WM_CHAR && model_.Character(static_cast<char32_t>(wParam))) {
        return 0;
    } else if (message == WM_SETTEXT) {
        const LRESULT set = DefSubclassProc(edit_, message, wParam, lParam);
        if (set != FALSE) {
            const auto* text = reinterpret_cast<const wchar_t*>(lParam);
            model_.TextChanged(platform::ToUtf8(text != nullptr ? text : L""));
        }
        return set;
    }
    return DefSubclassProc(edit_, message, wParam, lParam);
}

LRESULT TSpinEdit::arrowsMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) {
        model_.PressArrow(arrowAt(lParam));
    } else if (message == WM_MOUSEMOVE) {
        model_.PointerMoved(arrowAt(lParam));
    } else if (message == WM_LBUTTONUP) {
        model_.ReleaseArrow(arrowAt(lParam));
    } else if (message == WM_CAPTURECHANGED || message == WM_CANCELMODE) {
        // The press ends without a release over the arrow: a box disabled
        // or hidden while it is held, a window that took the mouse.
        model_.LetGo();
    } else if (message == WM_TIMER && wParam == kRepeatTimer) {
        model_.RepeatTimer();
        return 0;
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

}  // namespace zelvar::win32::ui
