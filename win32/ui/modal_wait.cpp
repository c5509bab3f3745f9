#include "win32/ui/modal_wait.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <commctrl.h>

#include "form/access_key.h"
#include "frontend/control_keys.h"
#include "frontend/modal_showing.h"
#include "frontend/waiting_dialog_minimize.h"
#include "win32/platform/utf16.h"
#include "win32/ui/button_keys.h"

namespace zelvar::win32::ui {

namespace {

bool onScreen(HWND window) {
    return window && IsWindowVisible(window) && !IsIconic(window);
}

struct Waiting {
    HWND dialog;
    HWND owner;
    // The form's controls of the dialog, whose kind decides their keys.
    const FocusMoves* controls;
    // The owner was enabled when a wait on it began: the last wait on it
    // to end enables it again.
    bool disabledOwner;
    // Whether a minimize of the dialog is undone at once.
    frontend::WaitingDialogMinimize minimize;
    // One look per minimize, however often the dialog tells of it.
    bool settling = false;
};

// The waits that run, the first one begun first. All on the one GUI thread.
std::vector<Waiting>& waits() {
    static std::vector<Waiting> running;
    return running;
}

std::vector<Waiting>::iterator waitOf(HWND dialog) {
    auto& running = waits();
    return std::find_if(running.begin(), running.end(),
                        [dialog](const Waiting& wait) { return wait.dialog == dialog; });
}

// Asks a waiting dialog to come forward once the owner's own handling of
// its restore or activation is over, or (wParam kAfterMinimize) to look
// whether it comes back once its own minimize is.
constexpr WPARAM kAfterMinimize = 1;
UINT bringForwardMessage() {
    static const UINT message = RegisterWindowMessageW(L"Zelvar.ModalWait.BringForward");
    return message;
}

// One subclass of the dialog per wait; the owner's are told apart by the
// dialog that waits on it.
constexpr UINT_PTR kDialogSubclass = 0x5A57;

bool isPushButton(HWND window) {
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    if (CompareStringOrdinal(className, -1, L"Button", -1, TRUE) != CSTR_EQUAL) {
        return false;
    }
    const auto type = static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)) & BS_TYPEMASK;
    return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

wchar_t upper(wchar_t character) {
    // CharUpperW takes a single character in the low word of its pointer.
    return static_cast<wchar_t>(reinterpret_cast<std::uintptr_t>(
        CharUpperW(reinterpret_cast<LPWSTR>(static_cast<std::uintptr_t>(character)))));
}

// The letter that "&" underlines in a caption, or 0 (also for a character
// that WM_SYSCHAR brings in two halves).
wchar_t accessKeyOf(const std::wstring& caption) {
    const std::wstring key = platform::ToUtf16(form::AccessKeyOf(platform::ToUtf8(caption)));
    return key.size() == 1 ? key.front() : 0;
}

struct AccessKeySearch {
    wchar_t key;
    HWND found = nullptr;
};

BOOL CALLBACK findAccessKey(HWND control, LPARAM context) {
    auto& search = *reinterpret_cast<AccessKeySearch*>(context);
    if (isPushButton(control) && IsWindowVisible(control) && IsWindowEnabled(control)) {
        std::wstring caption(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
        caption.resize(static_cast<std::size_t>(
            GetWindowTextW(control, caption.data(), static_cast<int>(caption.size()))));
        const wchar_t key = accessKeyOf(caption);
        if (key != 0 && upper(key) == search.key) {
            search.found = control;
            return FALSE;
        }
    }
    return TRUE;
}

// What the shared key rules make of a key pressed in a waiting dialog: the
// focused control's answer, or the dialog's when the control leaves the key
// to its window.
frontend::KeyAction actionOf(const Waiting& wait, const MSG& message) {
    const frontend::KeyPress press = KeyPressOf(message.wParam, message.lParam);
    const form::Control* focused = wait.controls->controlOf(message.hwnd);
    const frontend::KeyAction action =
        focused ? frontend::ActionOf(focused->kind, press) : frontend::KeyAction::Toolkit;
    return action == frontend::KeyAction::Toolkit ? frontend::DialogActionOf(press) : action;
}

}  // namespace

ModalWait::ModalWait(HWND dialog, HWND owner, const FocusMoves& controls)
    : dialog_(dialog), owner_(owner) {
    bool disabledOwner = false;
    if (owner_) {
        disabledOwner = IsWindowEnabled(owner_) != FALSE;
        EnableWindow(owner_, FALSE);
        SetWindowSubclass(owner_, &ModalWait::ownerSubclass, reinterpret_cast<UINT_PTR>(dialog_),
                          reinterpret_cast<DWORD_PTR>(dialog_));
    }
    SetWindowSubclass(dialog_, &ModalWait::dialogSubclass, kDialogSubclass,
                      reinterpret_cast<DWORD_PTR>(owner_));
    waits().push_back({dialog_, owner_, &controls, disabledOwner,
                       frontend::WaitingDialogMinimize(onScreen(owner_))});
}

ModalWait::~ModalWait() {
    end();
}

bool ModalWait::run(const std::function<bool()>& ended) {
    MSG message;
    while (!ended()) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) {
            // For the waits around this one and the program's own loop.
            PostQuitMessage(static_cast<int>(message.wParam));
            return false;
        }
        if (got == -1) {
            return true;
        }
        if (!TranslateDialogKey(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return true;
}

void ModalWait::end() {
    const auto mine = waitOf(dialog_);
    if (mine == waits().end()) {
        return;
    }
    const bool disabledOwner = mine->disabledOwner;
    waits().erase(mine);
    if (IsWindow(dialog_)) {
        RemoveWindowSubclass(dialog_, &ModalWait::dialogSubclass, kDialogSubclass);
    }
    if (!owner_ || !IsWindow(owner_)) {
        return;
    }
    RemoveWindowSubclass(owner_, &ModalWait::ownerSubclass, reinterpret_cast<UINT_PTR>(dialog_));
    const bool wasActive = IsWindow(dialog_) && GetForegroundWindow() == dialog_;
    auto other = std::find_if(waits().begin(), waits().end(),
                              [this](const Waiting& wait) { return wait.owner == owner_; });
    if (other != waits().end()) {
        // Another dialog still waits on the owner: it keeps it disabled and
        // takes the activation.
        other->disabledOwner = other->disabledOwner || disabledOwner;
        if (wasActive) {
            BringWaitingWindowsForward(owner_);
        }
        return;
    }
    if (disabledOwner) {
        EnableWindow(owner_, TRUE);
    }
    if (wasActive && onScreen(owner_)) {
        SetForegroundWindow(owner_);
    }
}

LRESULT CALLBACK ModalWait::ownerSubclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                          UINT_PTR /*id*/, DWORD_PTR dialog) {
    const bool back = (message == WM_SHOWWINDOW && wParam) ||
                      (message == WM_SIZE && wParam == SIZE_RESTORED) ||
                      (message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE);
    if (back) {
        PostMessageW(reinterpret_cast<HWND>(dialog), bringForwardMessage(), 0, 0);
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

LRESULT CALLBACK ModalWait::dialogSubclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                           UINT_PTR /*id*/, DWORD_PTR owner) {
    HWND ownerWindow = reinterpret_cast<HWND>(owner);
    if (message == bringForwardMessage()) {
        const auto wait = waitOf(window);
        bool comesBack = true;
        if (wait != waits().end()) {
            if (wParam == kAfterMinimize) {
                wait->settling = false;
                comesBack = wait->minimize.comesBackAtOnce(onScreen(ownerWindow));
            } else {
                wait->minimize.noteMainWindow(onScreen(ownerWindow));
            }
        }
        if (comesBack) {
            BringWaitingWindowsForward(ownerWindow);
        }
        return 0;
    }
    const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
    if (message == WM_SIZE && wParam == SIZE_MINIMIZED) {
        // Looked up after the dialog's own handling, which may begin or end
        // waits.
        const auto wait = waitOf(window);
        if (wait != waits().end() && !wait->settling) {
            wait->minimize.noteMainWindow(onScreen(ownerWindow));
            wait->settling = true;
            // A window manager that minimizes the owner with the dialog may
            // do so after; the restore comes after the minimize, which may
            // still be under way.
            PostMessageW(window, bringForwardMessage(), kAfterMinimize, 0);
        }
    }
    return result;
}

bool TranslateDialogKey(const MSG& message) {
    if (!message.hwnd) {
        return false;
    }
    HWND dialog = GetAncestor(message.hwnd, GA_ROOT);
    const auto wait = waitOf(dialog);
    if (wait == waits().end()) {
        return false;
    }
    if (message.message == WM_KEYDOWN) {
        switch (actionOf(*wait, message)) {
            case frontend::KeyAction::Press:
                if (IsWindowEnabled(message.hwnd)) {
                    SendClick(message.hwnd);
                }
                return true;
            case frontend::KeyAction::Ignore:
                return true;
            case frontend::KeyAction::Toolkit:
                // Tab on a window that is none of the form's controls moves
                // the focus as the dialog manager would.
                if (message.wParam == VK_TAB) {
                    if (HWND next = GetNextDlgTabItem(dialog, GetFocus(),
                                                      (GetKeyState(VK_SHIFT) & 0x8000) != 0)) {
                        SetFocus(next);
                    }
                    return true;
                }
                return false;
            default:
                // The control moves the focus itself, in its form's order
                // (button_keys.h).
                return false;
        }
    }
    if (message.message == WM_CHAR &&
        (message.wParam == L'\r' || message.wParam == L'\t' || message.wParam == 0x1B)) {
        return true;
    }
    if (message.message == WM_SYSCHAR) {
        AccessKeySearch search{upper(static_cast<wchar_t>(message.wParam))};
        EnumChildWindows(dialog, &findAccessKey, reinterpret_cast<LPARAM>(&search));
        if (search.found) {
            SetFocus(search.found);
            SendClick(search.found);
            return true;
        }
    }
    return false;
}

void BringWaitingWindowsForward(HWND owner) {
    std::vector<HWND> waiting;
    for (const Waiting& wait : waits()) {
        if (wait.owner == owner) {
            waiting.push_back(wait.dialog);
        }
    }
    frontend::BringWaitingWindowsForward<HWND>(
        waiting,
        [](HWND dialog) {
            // Showing a window runs its handlers, which may end a wait.
            if (!IsWindow(dialog)) {
                return false;
            }
            if (IsIconic(dialog)) {
                ShowWindow(dialog, SW_RESTORE);
            } else if (!IsWindowVisible(dialog)) {
                ShowWindow(dialog, SW_SHOWNA);
            }
            SetWindowPos(dialog, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            return true;
        },
        [](HWND top) {
            if (GetForegroundWindow() != top) {
                SetForegroundWindow(top);
            }
        });
}

}  // namespace zelvar::win32::ui
