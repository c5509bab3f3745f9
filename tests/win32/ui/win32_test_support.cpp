#include "tests/win32/ui/win32_test_support.h"

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include "win32/platform/utf16.h"

namespace zelvar::win32::ui::testing {

TestWindow::TestWindow(int width, int height) {
    static const ATOM windowClass = [] {
        WNDCLASSEXW description{};
        description.cbSize = sizeof(description);
        description.lpfnWndProc = &TestWindow::procedure;
        description.hInstance = GetModuleHandleW(nullptr);
        description.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        description.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        description.lpszClassName = L"ZelvarWin32TestWindow";
        return RegisterClassExW(&description);
    }();
    RECT frame{0, 0, width, height};
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    AdjustWindowRect(&frame, style, FALSE);
    window_ = CreateWindowExW(0, MAKEINTATOM(windowClass), L"Zelvar test window", style, 40, 40,
                              frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                              GetModuleHandleW(nullptr), this);
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ShowWindow(window_, SW_SHOWNORMAL);
    UpdateWindow(window_);
}

TestWindow::~TestWindow() {
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
    dispatchPending();
}

LRESULT CALLBACK TestWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<TestWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self && message == WM_NOTIFY && self->notify) {
        if (auto answer = self->notify(*reinterpret_cast<const NMHDR*>(lParam))) {
            return *answer;
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LPARAM PointAt(int x, int y) {
    return MAKELPARAM(x, y);
}

Picture PaintedPicture(SIZE size, const std::function<void(HDC)>& paint) {
    Picture picture;
    picture.width = size.cx;
    picture.height = size.cy;
    picture.pixels.resize(static_cast<std::size_t>(picture.width) *
                          static_cast<std::size_t>(picture.height));
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = picture.width;
    info.bmiHeader.biHeight = -picture.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(memory, section);
    paint(memory);
    GdiFlush();
    const auto* source = static_cast<const std::uint32_t*>(bits);
    for (std::size_t index = 0; index < picture.pixels.size(); ++index) {
        picture.pixels[index] = source[index] & 0x00FFFFFFU;
    }
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(section);
    return picture;
}

Picture ScreenPicture(HWND window) {
    RECT area{};
    GetClientRect(window, &area);
    return PaintedPicture({area.right, area.bottom}, [&](HDC memory) {
        HDC screen = GetDC(window);
        BitBlt(memory, 0, 0, area.right, area.bottom, screen, 0, 0, SRCCOPY);
        ReleaseDC(window, screen);
    });
}

struct MenuCloser::State {
    DWORD thread = GetCurrentThreadId();
    std::atomic<bool> stop{false};
    mutable std::mutex mutex;
    std::vector<std::vector<MenuItem>> menus;
    std::set<HWND> closed;
    std::thread watcher;
};

namespace {

BOOL CALLBACK findMenu(HWND window, LPARAM context) {
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    if (std::wstring(className) == L"#32768" && IsWindowVisible(window)) {
        reinterpret_cast<std::vector<HWND>*>(context)->push_back(window);
    }
    return TRUE;
}

std::vector<MenuItem> itemsOf(HMENU menu) {
    std::vector<MenuItem> items;
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        wchar_t caption[64] = {};
        MENUITEMINFOW item{};
        item.cbSize = sizeof(item);
        item.fMask = MIIM_FTYPE | MIIM_STRING | MIIM_STATE | MIIM_ID;
        item.dwTypeData = caption;
        item.cch = 64;
        GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &item);
        if (item.fType & MFT_SEPARATOR) {
            continue;
        }
        items.push_back({item.wID, platform::ToUtf8(caption),
                         (item.fState & (MFS_DISABLED | MFS_GRAYED)) == 0});
    }
    return items;
}

}  // namespace

MenuCloser::MenuCloser() : state_(new State) {
    state_->watcher = std::thread([state = state_] {
        while (!state->stop) {
            // A menu window belongs to no thread's enumeration but the
            // desktop's.
            std::vector<HWND> menus;
            EnumWindows(&findMenu, reinterpret_cast<LPARAM>(&menus));
            for (HWND menu : menus) {
                if (state->closed.count(menu) ||
                    GetWindowThreadProcessId(menu, nullptr) != state->thread) {
                    continue;
                }
                DWORD_PTR handle = 0;
                SendMessageTimeoutW(menu, MN_GETHMENU, 0, 0, SMTO_BLOCK, 2000, &handle);
                {
                    const std::lock_guard<std::mutex> lock(state->mutex);
                    state->menus.push_back(itemsOf(reinterpret_cast<HMENU>(handle)));
                }
                state->closed.insert(menu);
                PostMessageW(menu, WM_KEYDOWN, VK_ESCAPE, 0);
            }
            Sleep(20);
        }
    });
}

MenuCloser::~MenuCloser() {
    state_->stop = true;
    state_->watcher.join();
    delete state_;
}

std::vector<std::vector<MenuItem>> MenuCloser::menus() const {
    const std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->menus;
}

}  // namespace zelvar::win32::ui::testing
