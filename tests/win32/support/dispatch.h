#pragma once

// Runs the test thread's messages outside any loop of the program: what the
// queue holds now, or until something the system does in its own time has
// happened.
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

// The messages, dispatched until the condition holds or some seconds have
// passed: for what the system does in its own time, such as the paint of a
// window shown again. Never for what the program must do itself, which the
// test reads at once.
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

}  // namespace zelvar::win32::support
