#pragma once

#include "win32/ui/exception_guard.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32::ui {

// The window procedure of a class whose objects each own a window, made with
// the object as CreateWindowExW's creation parameter: the object is kept in
// the window's GWLP_USERDATA from WM_NCCREATE on, and every message goes to
// its handleMessage(message, wParam, lParam), run guarded: an error ends the
// handler and is shown, and the message then gets DefWindowProcW's answer.
// The object sets GWLP_USERDATA to 0 before it destroys the window; messages
// that come after that get DefWindowProcW alone.
template <typename Object>
LRESULT CALLBACK ObjectWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    auto* object = reinterpret_cast<Object*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!object) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    LRESULT result = 0;
    bool handled = false;
    Guarded([&] {
        result = object->handleMessage(window, message, wParam, lParam);
        handled = true;
    });
    return handled ? result : DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace zelvar::win32::ui
