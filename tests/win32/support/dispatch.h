#pragma once

// Runs the test thread's messages outside any loop of the program: what the
// queue holds now, or until something the X server and its window manager
// decide in their own time has happened.
#include <string>

#include "win32/platform/utf16.h"
#include "win32/platform/windows_api.h"

namespace zelvar::win32::support {

// Everything the thread's queue holds now, the posts of what it dispatches
// included; no waiting. A WM_QUIT is posted again for the loop around.
inline void dispatchPending() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// The activation of a window goes through the X server and its window
// manager, which answer in their own time, more so on a loaded machine: a
// window shown just after another one went away may be activated, then lose
// the activation to the window manager's late answer for the one gone, and
// get it back. The messages are dispatched until the condition holds or
// some seconds passed.
template <typename Condition>
bool dispatchUntil(Condition condition) {
    const ULONGLONG deadline = GetTickCount64() + 5000;
    dispatchPending();
    while (!condition() && GetTickCount64() < deadline) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        dispatchPending();
    }
    return condition();
}

// A window's class and text, for a test's message.
inline std::string describe(HWND window) {
    if (!window) {
        return "no window";
    }
    wchar_t name[64] = {};
    wchar_t text[64] = {};
    GetClassNameW(window, name, 64);
    GetWindowTextW(window, text, 64);
    return platform::ToUtf8(name) + " \"" + platform::ToUtf8(text) + "\"" +
           (window == GetAncestor(window, GA_ROOT) ? ", a top-level window" : "");
}

// The window with the keyboard focus once it is `expected`, or whichever
// has it when the wait for the activation gave up.
inline HWND focusOnceAt(HWND expected) {
    dispatchUntil([expected] { return GetFocus() == expected; });
    return GetFocus();
}

}  // namespace zelvar::win32::support
