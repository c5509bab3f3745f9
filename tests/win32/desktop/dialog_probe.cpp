// The confirmation and the About box around a stand-in for the main window,
// with the tray icon and the minimize into the tray, for the tests on a
// desktop. Writes what happens to standard output, one line each:
//   started                     the stand-in is shown (or in the tray)
//   waiting                     the dialog's ShowModal has begun
//   answer TEXT                 the confirmation's wait ended with `cancel` TEXT
//   result N                    the About box's wait ended with modal result N
//   main enabled|disabled       the stand-in after the wait
//   shell FILE                  the About box's link asked the shell
//   Obnovi1Click ... OnDblClick what the tray icon handed on
//   ended                       the program's loop has ended
//
//   dialog_probe otazka|about [tray] [failing-shell]
// otazka or about: the dialog shown once the probe has started; tray: a
// start in the tray; failing-shell: the shell refuses every link.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "core/shell.h"
#include "win32/ui/about_box.h"
#include "win32/ui/guarded.h"
#include "win32/ui/otazka.h"
#include "win32/ui/tray_icon.h"

#include "tests/win32/ui/carried_to_tray.h"

#include "win32/platform/windows_api.h"

namespace {

using namespace zelvar::win32::ui;

constexpr UINT kShowDialog = WM_APP + 10;

void say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

class LoggingShell : public zelvar::core::Shell {
public:
    bool failing = false;
    std::uintptr_t ShellExecute(const zelvar::core::ShellRequest& request) override {
        say("shell " + request.file);
        return failing ? 2 : 42;
    }
};

struct Probe : TrayIconEvents {
    HWND window = nullptr;
    bool otazka = true;
    LoggingShell shell;
    std::optional<TTrayIcon> tray;
    // The stand-in's focus, as the main window keeps it.
    std::optional<zelvar::win32::ui::KeptFocus> focus;
    std::optional<zelvar::win32::testing::CarriedToTray> minimize;
    std::optional<TOtazka> confirmation;
    std::optional<TAboutBox> about;

    void showDialog() {
        say("waiting");
        if (otazka) {
            confirmation->controller().ShowModal();
            say("answer " + confirmation->controller().cancelCaption());
        } else {
            say("result " + std::to_string(static_cast<int>(about->controller().ShowModal())));
        }
        say(std::string("main ") + (IsWindowEnabled(window) ? "enabled" : "disabled"));
    }

    void MenuChosen(std::string_view item) override {
        say(std::string(item) + "Click");
        if (item == "Obnovi1") {
            minimize->restore();
        } else if (item == "Oprograme1") {
            RunGuarded(window, [this] { about->controller().ShowModal(); });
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
        case kShowDialog:
            probe.showDialog();
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    bool startInTray = false;
    for (int index = 1; index < argc; ++index) {
        const std::wstring argument = argv[index];
        if (argument == L"about") {
            probe.otazka = false;
        } else if (argument == L"tray") {
            startInTray = true;
        } else if (argument == L"failing-shell") {
            probe.shell.failing = true;
        }
    }

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = L"ZelvarDialogProbe";
    RegisterClassExW(&windowClass);
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT frame{0, 0, 446, 307};
    AdjustWindowRect(&frame, style, FALSE);
    probe.window = CreateWindowExW(0, windowClass.lpszClassName, L"Zelvar dialog probe", style, 40,
                                   60, frame.right - frame.left, frame.bottom - frame.top, nullptr,
                                   nullptr, windowClass.hInstance, nullptr);

    probe.tray.emplace(probe.window, probe, loadTrayImages());
    probe.focus.emplace(probe.window);
    probe.minimize.emplace(probe.window, *probe.tray, *probe.focus);
    probe.confirmation.emplace(probe.window);
    probe.about.emplace(probe.shell, probe.window);
    if (startInTray) {
        probe.minimize->startMinimized();
    }
    probe.minimize->showAtStart(SW_SHOWNORMAL);
    say("started");
    PostMessageW(probe.window, kShowDialog, 0, 0);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    probe.about.reset();
    probe.confirmation.reset();
    probe.minimize.reset();
    probe.focus.reset();
    probe.tray.reset();
    say("ended");
    return 0;
}
