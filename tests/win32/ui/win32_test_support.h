#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/win32/support/dispatch.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32::ui::testing {

using support::dispatchPending;
using support::dispatchUntil;

// A shown top-level window of the button face's colour with the client size,
// whose procedure hands WM_NOTIFY to the handler (a parent's part for a spin
// box) and everything else to DefWindowProcW.
class TestWindow {
public:
    TestWindow(int width, int height);
    ~TestWindow();
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;
    HWND handle() const { return window_; }
    std::function<std::optional<LRESULT>(const NMHDR&)> notify;

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    HWND window_ = nullptr;
};

// A point of a window's client area as a mouse message carries it.
LPARAM PointAt(int x, int y);

// The pixels a window shows, read back from its device context: rows of
// 0x00RRGGBB, top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};
Picture ScreenPicture(HWND window);
// The pixels that paint draws into a device context of that size, in the
// same form.
Picture PaintedPicture(SIZE size, const std::function<void(HDC)>& paint);

// The items of a popup menu as it was shown.
struct MenuItem {
    UINT command = 0;
    std::string caption;
    bool enabled = false;
};

// Reads the popup menus that the thread shows while this lives, and closes
// each with Escape. Runs a thread of its own.
class MenuCloser {
public:
    MenuCloser();
    ~MenuCloser();
    MenuCloser(const MenuCloser&) = delete;
    MenuCloser& operator=(const MenuCloser&) = delete;
    std::vector<std::vector<MenuItem>> menus() const;

private:
    struct State;
    State* state_;
};

}  // namespace zelvar::win32::ui::testing
