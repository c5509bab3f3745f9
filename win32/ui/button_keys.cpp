#include "win32/ui/button_keys.h"

#include <algorithm>

#include <commctrl.h>

namespace zelvar::win32::ui {

namespace {

constexpr UINT_PTR kEnterSubclass = 0x5A42;
constexpr UINT_PTR kArrowSubclass = 0x5A52;

bool isKeyRepeat(LPARAM lParam) {
    return (lParam & (LPARAM{1} << 30)) != 0;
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
                if (!isKeyRepeat(lParam) && (GetKeyState(VK_CONTROL) & 0x8000) == 0) {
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
                                DWORD_PTR groupData) {
    switch (message) {
        case WM_GETDLGCODE:
            if (isArrowDown(lParam)) {
                return DefSubclassProc(radio, message, wParam, lParam) | DLGC_WANTARROWS;
            }
            break;
        case WM_KEYDOWN:
            if (isArrow(wParam)) {
                const auto& group = *reinterpret_cast<const std::vector<HWND>*>(groupData);
                const auto here = std::find(group.begin(), group.end(), radio);
                if (here == group.end()) {
                    return 0;
                }
                const bool forward = wParam == VK_RIGHT || wParam == VK_DOWN;
                const auto count = static_cast<std::ptrdiff_t>(group.size());
                std::ptrdiff_t index = here - group.begin();
                for (std::ptrdiff_t tried = 1; tried < count; ++tried) {
                    index = (index + (forward ? 1 : count - 1)) % count;
                    HWND next = group[static_cast<std::size_t>(index)];
                    if (IsWindowEnabled(next) && IsWindowVisible(next)) {
                        SetFocus(next);
                        SendClick(next);
                        break;
                    }
                }
                return 0;
            }
            break;
        default:
            break;
    }
    return DefSubclassProc(radio, message, wParam, lParam);
}

}  // namespace

void PressOnEnter(HWND button) {
    SetWindowSubclass(button, &enterProcedure, kEnterSubclass, 0);
}

void MoveByArrows(HWND radio, const std::vector<HWND>& group) {
    SetWindowSubclass(radio, &arrowProcedure, kArrowSubclass, reinterpret_cast<DWORD_PTR>(&group));
}

void SendClick(HWND button) {
    SendMessageW(GetParent(button), WM_COMMAND,
                 MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(button)), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
}

}  // namespace zelvar::win32::ui
