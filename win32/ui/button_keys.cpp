#include "win32/ui/button_keys.h"

#include <commctrl.h>

namespace zelvar::win32::ui {

namespace {

constexpr UINT_PTR kEnterSubclass = 0x5A42;
constexpr UINT_PTR kArrowSubclass = 0x5A52;
constexpr UINT_PTR kTabSubclass = 0x5A09;

bool isKeyRepeat(LPARAM lParam) {
    return (lParam & (LPARAM{1} << 30)) != 0;
}

bool isDown(int key) {
    return (GetKeyState(key) & 0x8000) != 0;
}

frontend::Key KeyOf(WPARAM key) {
    switch (key) {
        case VK_RETURN:
            return frontend::Key::Enter;
        case VK_SPACE:
            return frontend::Key::Space;
        case VK_TAB:
            return frontend::Key::Tab;
        case VK_ESCAPE:
            return frontend::Key::Escape;
        case VK_LEFT:
            return frontend::Key::Left;
        case VK_RIGHT:
            return frontend::Key::Right;
        case VK_UP:
            return frontend::Key::Up;
        case VK_DOWN:
            return frontend::Key::Down;
        default:
            return frontend::Key::Other;
    }
}

// What the control's form says a key does there.
frontend::KeyAction ActionOn(HWND control, const FocusMoves& moves, WPARAM key, LPARAM flags) {
    const form::Control* found = moves.controlOf(control);
    return found ? frontend::ActionOf(found->kind, KeyPressOf(key, flags))
                 : frontend::KeyAction::Toolkit;
}

// The key message that WM_GETDLGCODE asks about, if it asks about one.
bool isKeyDown(LPARAM lParam, WPARAM key) {
    const auto* msg = reinterpret_cast<const MSG*>(lParam);
    return msg != nullptr && msg->message == WM_KEYDOWN && msg->wParam == key;
}

bool isArrowDown(LPARAM lParam) {
    const auto* msg = reinterpret_cast<const MSG*>(lParam);
    return msg != nullptr && msg->message == WM_KEYDOWN &&
           (msg->wParam == VK_LEFT || msg->wParam == VK_RIGHT || msg->wParam == VK_UP ||
            msg->wParam == VK_DOWN);
}

bool isArrow(WPARAM key) {
    return key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN;
}

LRESULT CALLBACK enterProcedure(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                DWORD_PTR) {
    switch (message) {
        case WM_GETDLGCODE:
            // The dialog manager hands the key to the button instead of
            // looking for a default button.
            if (isKeyDown(lParam, VK_RETURN)) {
                return DefSubclassProc(button, message, wParam, lParam) | DLGC_WANTMESSAGE;
            }
            break;
        case WM_KEYDOWN:
            if (wParam == VK_RETURN) {
                if (frontend::ActionOf(form::Kind::Button, KeyPressOf(wParam, lParam)) ==
                    frontend::KeyAction::Press) {
                    SendClick(button);
                }
                return 0;
            }
            break;
        case WM_CHAR:
            if (wParam == L'\r') {
                return 0;
            }
            break;
        case BM_SETSTYLE:
            // A dialog manager that makes the focused button the default one
            // would make it look as if Enter pressed it from anywhere.
            wParam &= ~static_cast<WPARAM>(BS_DEFPUSHBUTTON);
            break;
        default:
            break;
    }
    return DefSubclassProc(button, message, wParam, lParam);
}

LRESULT CALLBACK arrowProcedure(HWND radio, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                DWORD_PTR movesData) {
    switch (message) {
        case WM_GETDLGCODE:
            if (isArrowDown(lParam)) {
                return DefSubclassProc(radio, message, wParam, lParam) | DLGC_WANTARROWS;
            }
            break;
        case WM_KEYDOWN:
            if (isArrow(wParam)) {
                const auto& moves = *reinterpret_cast<const FocusMoves*>(movesData);
                const frontend::KeyAction action = ActionOn(radio, moves, wParam, lParam);
                if (action != frontend::KeyAction::SelectNext &&
                    action != frontend::KeyAction::SelectPrevious) {
                    return 0;
                }
                const bool forward = action == frontend::KeyAction::SelectNext;
                if (HWND next = moves.arrowTarget(radio, forward)) {
                    SetFocus(next);
                    SendClick(next);
                }
                return 0;
            }
            break;
        default:
            break;
    }
    return DefSubclassProc(radio, message, wParam, lParam);
}

LRESULT CALLBACK tabProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                              DWORD_PTR movesData) {
    switch (message) {
        case WM_GETDLGCODE:
            if (isKeyDown(lParam, VK_TAB)) {
                return DefSubclassProc(control, message, wParam, lParam) | DLGC_WANTTAB;
            }
            break;
        case WM_KEYDOWN:
            if (wParam == VK_TAB) {
                const auto& moves = *reinterpret_cast<const FocusMoves*>(movesData);
                const frontend::KeyAction action = ActionOn(control, moves, wParam, lParam);
                if (action != frontend::KeyAction::FocusNext &&
                    action != frontend::KeyAction::FocusPrevious) {
                    return 0;
                }
                HWND next = moves.tabTarget(control, action == frontend::KeyAction::FocusPrevious);
                if (next && next != control) {
                    SetFocus(next);
                    if (SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) {
                        SendMessageW(next, EM_SETSEL, 0, -1);
                    }
                }
                return 0;
            }
            break;
        case WM_CHAR:
            // The character of the Tab that moved the focus.
            if (wParam == L'\t') {
                return 0;
            }
            break;
        default:
            break;
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

}  // namespace

frontend::KeyPress KeyPressOf(WPARAM key, LPARAM flags) {
    return {.key = KeyOf(key),
            .shift = isDown(VK_SHIFT),
            .control = isDown(VK_CONTROL),
            // The context code: Alt held, as in a WM_SYSKEYDOWN.
            .alt = (flags & (LPARAM{1} << 29)) != 0,
            .repeat = isKeyRepeat(flags)};
}

void PressOnEnter(HWND button) {
    SetWindowSubclass(button, &enterProcedure, kEnterSubclass, 0);
}

void MoveByTab(HWND control, const FocusMoves& moves) {
    SetWindowSubclass(control, &tabProcedure, kTabSubclass, reinterpret_cast<DWORD_PTR>(&moves));
}

void MoveByArrows(HWND radio, const FocusMoves& moves) {
    SetWindowSubclass(radio, &arrowProcedure, kArrowSubclass, reinterpret_cast<DWORD_PTR>(&moves));
}

void SendClick(HWND button) {
    SendMessageW(GetParent(button), WM_COMMAND,
                 MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(button)), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
}

}  // namespace zelvar::win32::ui
