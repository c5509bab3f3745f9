// The tray icon with its menu and minimize to the tray, around a stand-in for
// the main window, for the tests on a desktop. Writes what reaches it to
// standard output, one line each:
//   started, icon shown|missing   the icon entered the tray, or could not
//   menu A|-|B...                 the menu opens, with its items
//   menu closed                   the menu has closed
//   Obnovi1Click ... OnDblClick   what the icon handed on
//
//   tray_probe [tray] [hint TEXT]   tray: a start in the tray; TEXT: the tooltip
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "tests/win32/ui/carried_to_tray.h"
#include "win32/platform/utf16.h"
#include "win32/ui/tray_icon.h"

#include "win32/platform/windows_api.h"

namespace {

using zelvar::win32::platform::ToUtf8;
using zelvar::win32::testing::CarriedToTray;
using zelvar::win32::ui::TTrayIcon;

void say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

std::string menuItems(HMENU menu) {
    std::string items;
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        wchar_t caption[64] = {};
        MENUITEMINFOW item{};
        item.cbSize = sizeof(item);
        item.fMask = MIIM_FTYPE | MIIM_STRING;
        item.dwTypeData = caption;
        item.cch = 64;
        GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &item);
        items += (position ? "|" : "") +
                 ((item.fType & MFT_SEPARATOR) ? std::string("-") : ToUtf8(caption));
    }
    return items;
}

class Probe : public zelvar::win32::ui::TrayIconEvents {
public:
    HWND window = nullptr;
    std::optional<TTrayIcon> tray;
    // The stand-in's focus, as the main window keeps it.
    std::optional<zelvar::win32::ui::KeptFocus> focus;
    std::optional<CarriedToTray> minimize;
    bool focusedOnce = false;

    void MenuChosen(std::string_view item) override {
        say(std::string(item) + "Click");
        if (item == "Obnovi1") {
            minimize->restore();
        } else if (item == "Koniec1") {
            DestroyWindow(window);
        }
    }
    void OnDblClick() override {
        say("OnDblClick");
        minimize->restore();
    }
};

Probe probe;

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITMENUPOPUP:
            say("menu " + menuItems(reinterpret_cast<HMENU>(wParam)));
            return 0;
        case WM_ACTIVATE:
            // The first focus of the start-up; later ones are the KeptFocus's.
            if (LOWORD(wParam) != WA_INACTIVE && !probe.focusedOnce) {
                probe.focusedOnce = true;
                SetFocus(GetDlgItem(window, 12));
                return 0;
            }
            return DefWindowProcW(window, message, wParam, lParam);
        case WM_EXITMENULOOP:
            say("menu closed");
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

HFONT sansSerif() {
    HDC screen = GetDC(nullptr);
    const int height = -MulDiv(8, GetDeviceCaps(screen, LOGPIXELSY), 72);
    ReleaseDC(nullptr, screen);
    return CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif");
}

// A few controls of the kinds the main window has, for the control reader.
void addControls(HWND window) {
    struct Control {
        const wchar_t* className;
        const wchar_t* text;
        DWORD style;
        int id, left, top, width, height;
    };
    const Control controls[] = {
        {L"BUTTON", L"first", BS_PUSHBUTTON | WS_TABSTOP, 11, 10, 10, 75, 25},
        {L"BUTTON", L"second", BS_PUSHBUTTON | WS_TABSTOP, 12, 10, 40, 75, 25},
        {L"BUTTON", L"Spustiť v Traybar móde", BS_AUTOCHECKBOX | WS_TABSTOP, 13, 10, 75, 160, 17},
        {L"STATIC", L"Stav:", SS_LEFT, 14, 10, 100, 25, 13},
        {L"EDIT", L"22", ES_READONLY | WS_BORDER, 15, 100, 10, 40, 21},
    };
    const HFONT font = sansSerif();
    for (const Control& control : controls) {
        HWND child = CreateWindowExW(
            0, control.className, control.text, WS_CHILD | WS_VISIBLE | control.style, control.left,
            control.top, control.width, control.height, window,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id)), nullptr, nullptr);
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    SendMessageW(GetDlgItem(window, 13), BM_SETCHECK, BST_CHECKED, 0);
    EnableWindow(GetDlgItem(window, 15), FALSE);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    bool startInTray = false;
    std::string hint;
    for (int index = 1; index < argc; ++index) {
        const std::wstring argument = argv[index];
        if (argument == L"tray") {
            startInTray = true;
        } else if (argument == L"hint" && index + 1 < argc) {
            hint = ToUtf8(argv[++index]);
        }
    }

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = L"ZelvarTrayProbe";
    RegisterClassExW(&windowClass);
    RECT frame{0, 0, 300, 150};
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    AdjustWindowRect(&frame, style, FALSE);
    probe.window = CreateWindowExW(0, windowClass.lpszClassName, L"Zelvar tray probe", style, 193,
                                   107, frame.right - frame.left, frame.bottom - frame.top, nullptr,
                                   nullptr, windowClass.hInstance, nullptr);
    addControls(probe.window);

    probe.tray.emplace(probe.window, probe, zelvar::win32::ui::loadTrayImages());
    if (!hint.empty()) {
        probe.tray->setHint(hint);
    }
    probe.focus.emplace(probe.window);
    probe.minimize.emplace(probe.window, *probe.tray, *probe.focus);
    if (startInTray) {
        probe.minimize->startMinimized();
    }
    probe.minimize->showAtStart(SW_SHOWNORMAL);
    say(probe.tray->isIconShown() ? "started, icon shown" : "started, icon missing");

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageW(probe.window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    probe.minimize.reset();
    probe.focus.reset();
    probe.tray.reset();
    say("ended");
    return 0;
}
