// The footprint's Windows baseline: a plain Win32 window of the main
// window's size doing the same periodic work with nothing around it, for
// scripts/footprint-wine.sh to set Zelvar.exe against:
//   - a 1000 ms tick that writes a label and the tray icon's tooltip;
//   - a second 1000 ms timer, as the hidden confirmation dialog's;
//   - an 80 ms repaint of a 74 x 18 strip while the window is shown;
//   - the tray icon switching between its two pictures every 800 ms.
//   footprint_baseline [--tray]   --tray: only the icon, the window hidden
#include <cstdio>
#include <string>

#include "win32/resources/resource_ids.h"

#include "win32/platform/windows_api.h"

namespace {

constexpr UINT_PTR kTick = 1;
constexpr UINT_PTR kSecondTimer = 2;
constexpr UINT_PTR kStripTimer = 3;
constexpr UINT_PTR kIconTimer = 4;
constexpr UINT kIconMessage = WM_APP + 1;
constexpr RECT kStrip{359, 245, 359 + 74, 245 + 18};

struct Baseline {
    HWND window = nullptr;
    HWND label = nullptr;
    HICON icons[2] = {};
    int iconIndex = 0;
    unsigned seconds = 0;
    unsigned secondTicks = 0;
    int stripOffset = 0;
    bool stripRunning = false;
} baseline;

NOTIFYICONDATAW iconData(UINT flags, const std::wstring& tip) {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof(data);
    data.hWnd = baseline.window;
    data.uID = 1;
    data.uFlags = flags;
    data.uCallbackMessage = kIconMessage;
    data.hIcon = baseline.icons[baseline.iconIndex];
    tip.copy(data.szTip, std::size(data.szTip) - 1);
    return data;
}

std::wstring timeText(unsigned seconds) {
    wchar_t text[32];
    std::swprintf(text, 32, L"%uh %um %us", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

// The strip runs only while the window is on the screen.
void updateStripTimer() {
    const bool shown = IsWindowVisible(baseline.window) && !IsIconic(baseline.window);
    if (shown && !baseline.stripRunning) {
        SetTimer(baseline.window, kStripTimer, 80, nullptr);
    } else if (!shown && baseline.stripRunning) {
        KillTimer(baseline.window, kStripTimer);
    }
    baseline.stripRunning = shown;
}

void paintStrip(HDC dc) {
    HDC memory = CreateCompatibleDC(dc);
    const int width = kStrip.right - kStrip.left;
    const int height = kStrip.bottom - kStrip.top;
    HBITMAP picture = CreateCompatibleBitmap(dc, width, height);
    HGDIOBJ previous = SelectObject(memory, picture);
    RECT all{0, 0, width, height};
    FillRect(memory, &all, GetSysColorBrush(COLOR_BTNFACE));
    SetBkMode(memory, TRANSPARENT);
    SelectObject(memory, GetStockObject(DEFAULT_GUI_FONT));
    TextOutW(memory, width - baseline.stripOffset, 2, L"Neaktívne", 9);
    BitBlt(dc, kStrip.left, kStrip.top, width, height, memory, 0, 0, SRCCOPY);
    SelectObject(memory, previous);
    DeleteObject(picture);
    DeleteDC(memory);
}

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_TIMER:
            if (wParam == kTick) {
                const std::wstring text = timeText(++baseline.seconds);
                SetWindowTextW(baseline.label, text.c_str());
                NOTIFYICONDATAW data = iconData(NIF_TIP | NIF_SHOWTIP, text);
                Shell_NotifyIconW(NIM_MODIFY, &data);
            } else if (wParam == kSecondTimer) {
                ++baseline.secondTicks;
            } else if (wParam == kStripTimer) {
                baseline.stripOffset = (baseline.stripOffset + 4) % 150;
                InvalidateRect(window, &kStrip, FALSE);
            } else if (wParam == kIconTimer) {
                baseline.iconIndex = 1 - baseline.iconIndex;
                NOTIFYICONDATAW data = iconData(NIF_ICON, L"");
                Shell_NotifyIconW(NIM_MODIFY, &data);
            }
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(window, &paint);
            paintStrip(dc);
            EndPaint(window, &paint);
            return 0;
        }
        case WM_SHOWWINDOW:
        case WM_SIZE:
            PostMessageW(window, WM_APP + 2, 0, 0);
            return DefWindowProcW(window, message, wParam, lParam);
        case WM_APP + 2:
            updateStripTimer();
            return 0;
        case WM_DESTROY: {
            NOTIFYICONDATAW data = iconData(0, L"");
            Shell_NotifyIconW(NIM_DELETE, &data);
            PostQuitMessage(0);
            return 0;
        }
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

HICON trayPicture(int id) {
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id),
                                         IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                         GetSystemMetrics(SM_CYSMICON), LR_SHARED));
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const bool inTray = argc > 1 && std::wstring(argv[1]) == L"--tray";
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = L"ZelvarFootprintBaseline";
    RegisterClassExW(&windowClass);

    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT frame{0, 0, 446, 307};
    AdjustWindowRect(&frame, style, FALSE);
    baseline.window = CreateWindowExW(0, windowClass.lpszClassName, L"Zelvar baseline", style, 100,
                                      100, frame.right - frame.left, frame.bottom - frame.top,
                                      nullptr, nullptr, instance, nullptr);
    baseline.label = CreateWindowExW(0, L"STATIC", L"0h 0m 0s", WS_CHILD | WS_VISIBLE, 200, 248, 51,
                                     13, baseline.window, nullptr, instance, nullptr);
    baseline.icons[0] = trayPicture(ZELVAR_ICON_TRAY_CROSS);
    baseline.icons[1] = trayPicture(ZELVAR_ICON_TRAY_EXCLAMATION);
    NOTIFYICONDATAW data = iconData(NIF_MESSAGE | NIF_ICON | NIF_TIP | NIF_SHOWTIP, L"Zelvar");
    Shell_NotifyIconW(NIM_ADD, &data);
    data.uVersion = NOTIFYICON_VERSION_4;
    Shell_NotifyIconW(NIM_SETVERSION, &data);

    SetTimer(baseline.window, kTick, 1000, nullptr);
    SetTimer(baseline.window, kSecondTimer, 1000, nullptr);
    SetTimer(baseline.window, kIconTimer, 800, nullptr);
    if (!inTray) {
        ShowWindow(baseline.window, SW_SHOWNORMAL);
    }
    updateStripTimer();

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
