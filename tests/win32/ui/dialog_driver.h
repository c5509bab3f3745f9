#pragma once

// Drives the program's dialogs from inside their modal waits, in the test
// run's Wine session: an action posted before ShowModal runs from the
// wait's own loop once the dialog is shown, and keys and clicks are posted
// to the dialog's controls as the keyboard and the mouse deliver them.
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include <gtest/gtest.h>

#include "form/lookup.h"
#include "form/window.h"
#include "tests/win32/support/dispatch.h"
#include "win32/platform/windows_api.h"

namespace zelvar::win32::support {

// Posts actions that the next loop to take the thread's messages runs, in
// the order posted, each from a message of its own. A dialog that the
// actions failed to close is closed after a while, so that the test fails
// instead of hanging.
class InsideTheWait {
public:
    InsideTheWait() {
        window_ = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr,
                                  nullptr);
        SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&procedure));
        timer_ = SetTimer(nullptr, 0, 20000, &InsideTheWait::onTimeout);
    }
    ~InsideTheWait() {
        KillTimer(nullptr, timer_);
        DestroyWindow(window_);
    }
    InsideTheWait(const InsideTheWait&) = delete;
    InsideTheWait& operator=(const InsideTheWait&) = delete;

    void post(std::function<void()> action) {
        actions_.push_back(std::move(action));
        PostMessageW(window_, kRun, 0, 0);
    }
    // How many of the posted actions have run.
    int ran() const { return ran_; }

private:
    static constexpr UINT kRun = WM_APP + 78;

    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* self = reinterpret_cast<InsideTheWait*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (message == kRun && self && !self->actions_.empty()) {
            const std::function<void()> action = std::move(self->actions_.front());
            self->actions_.pop_front();
            ++self->ran_;
            action();
            return 0;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    static BOOL CALLBACK closeDialog(HWND window, LPARAM /*unused*/) {
        wchar_t name[32] = {};
        GetClassNameW(window, name, 32);
        if (lstrcmpW(name, L"ZelvarFixedDialog") == 0 && IsWindowVisible(window)) {
            PostMessageW(window, WM_CLOSE, 0, 0);
        }
        return TRUE;
    }
    static void CALLBACK onTimeout(HWND /*window*/, UINT /*message*/, UINT_PTR /*id*/,
                                   DWORD /*time*/) {
        EnumThreadWindows(GetCurrentThreadId(), &InsideTheWait::closeDialog, 0);
    }

    HWND window_ = nullptr;
    UINT_PTR timer_ = 0;
    std::deque<std::function<void()>> actions_;
    int ran_ = 0;
};

// Shows the dialog and runs whileShown inside its wait; the action must end
// the wait, or post one that does. Answers what ShowModal answers.
template <typename Dialog>
auto showAndAct(Dialog& dialog, InsideTheWait& inside, std::function<void()> whileShown) {
    const int before = inside.ran();
    inside.post(std::move(whileShown));
    const auto ranInside = [&] {
        EXPECT_GT(inside.ran(), before) << "the action ran inside the wait";
    };
    if constexpr (std::is_void_v<decltype(dialog.controller().ShowModal())>) {
        dialog.controller().ShowModal();
        ranInside();
    } else {
        const auto result = dialog.controller().ShowModal();
        ranInside();
        return result;
    }
}

// A shown top-level window that stands for the main window, the dialogs'
// owner, with the main window's client size.
class MainStandIn {
public:
    MainStandIn() {
        const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
        RECT frame{0, 0, 446, 307};
        AdjustWindowRect(&frame, style, FALSE);
        window_ =
            CreateWindowExW(0, L"STATIC", L"main stand-in", style, 40, 60, frame.right - frame.left,
                            frame.bottom - frame.top, nullptr, nullptr, nullptr, nullptr);
        ShowWindow(window_, SW_SHOWNORMAL);
    }
    ~MainStandIn() {
        if (IsWindow(window_)) {
            DestroyWindow(window_);
        }
    }
    MainStandIn(const MainStandIn&) = delete;
    MainStandIn& operator=(const MainStandIn&) = delete;

    HWND get() const { return window_; }

private:
    HWND window_ = nullptr;
};

// Whether a WM_QUIT waits in the thread's queue; it is taken out.
inline bool takeQuit() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            return true;
        }
        DispatchMessageW(&message);
    }
    return false;
}

struct Key {
    UINT code;
    bool extended = false;  // keypad Enter is VK_RETURN, extended
    bool repeat = false;    // the repeat of a held key
    bool alt = false;       // WM_SYSKEYDOWN with Alt held
};

inline LPARAM keyParameter(const Key& key, bool up) {
    const auto scan = static_cast<LPARAM>(MapVirtualKeyW(key.code, MAPVK_VK_TO_VSC));
    return 1 | scan << 16 | (key.extended ? LPARAM{1} << 24 : 0) | (key.alt ? LPARAM{1} << 29 : 0) |
           (key.repeat || up ? LPARAM{1} << 30 : 0) | (up ? LPARAM{1} << 31 : 0);
}

// The press of a key, as the keyboard delivers it to the focused window.
inline void postKeyDown(HWND target, const Key& key) {
    PostMessageW(target, key.alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key.code, keyParameter(key, false));
}
inline void postKeyUp(HWND target, const Key& key) {
    PostMessageW(target, key.alt ? WM_SYSKEYUP : WM_KEYUP, key.code, keyParameter(key, true));
}
inline void postKey(HWND target, const Key& key) {
    postKeyDown(target, key);
    postKeyUp(target, key);
}

// A click of the left button in the middle of a window, its press and its
// release taken from the queue by the next loop as the mouse's are.
inline void postClick(HWND target) {
    RECT client{};
    GetClientRect(target, &client);
    const LPARAM middle = MAKELPARAM(client.right / 2, client.bottom / 2);
    PostMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, middle);
    PostMessageW(target, WM_LBUTTONUP, 0, middle);
}

// The pointer moving over a window, at a point of its client area.
inline void sendMouseMove(HWND target, POINT point) {
    SendMessageW(target, WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
}

// A window's rectangle in its parent's client coordinates.
inline RECT rectInParent(HWND child) {
    RECT box{};
    GetWindowRect(child, &box);
    MapWindowPoints(HWND_DESKTOP, GetParent(child), reinterpret_cast<POINT*>(&box), 2);
    return box;
}

// A control at its place in the form, at 96 dpi times `scale`.
inline void expectAtItsPlace(HWND window, const form::Window& layout, std::string_view name,
                             int scale = 1) {
    SCOPED_TRACE(std::string(name));
    const form::Bounds& laidOut = form::ControlNamed(layout, name).bounds;
    const RECT box = rectInParent(window);
    EXPECT_EQ(box.left, scale * laidOut.left);
    EXPECT_EQ(box.top, scale * laidOut.top);
    EXPECT_EQ(box.right - box.left, scale * laidOut.width);
    EXPECT_EQ(box.bottom - box.top, scale * laidOut.height);
}

inline SIZE clientSize(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return {client.right, client.bottom};
}

inline LOGFONTW fontOf(HWND control) {
    LOGFONTW font{};
    const auto handle = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    GetObjectW(handle, sizeof(font), &font);
    return font;
}

}  // namespace zelvar::win32::support
