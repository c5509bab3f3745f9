#pragma once

#include "win32/platform/windows_api.h"

namespace zelvar::win32::ui {

// Registers a window class of the program once per run (a second call
// finds it registered); throws when Windows refuses it. more, when given,
// fills in what else the class has (an icon, a background) before it is
// registered.
void RegisterWindowClass(const wchar_t* name, WNDPROC procedure, LPCWSTR cursor,
                         void (*more)(WNDCLASSEXW& windowClass) = nullptr);

// The window procedure of a class whose windows each belong to an object of
// Owner, made with the object as CreateWindowExW's last argument: it keeps
// the object with the window, sets its window_ as the window is created
// (messages come before CreateWindowExW returns) and hands every message to
// its handle(message, wParam, lParam); a window whose object has let go of
// it (GWLP_USERDATA 0) gets DefWindowProcW. Owner makes it a friend.
template <typename Owner>
LRESULT CALLBACK ObjectWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* made =
            static_cast<Owner*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
        made->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(made));
    }
    auto* self = reinterpret_cast<Owner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->handle(message, wParam, lParam);
}

}  // namespace zelvar::win32::ui
