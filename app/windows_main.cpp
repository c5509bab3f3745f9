// Zelvar.exe: the Windows edition's entry, wWinMain.
#include <exception>

#include "app/windows_platform.h"
#include "core/start_decision.h"
#include "win32/platform/windows_session_instance.h"
#include "win32/ui/exception_box.h"
#include "win32/ui/startup.h"

#include "win32/platform/windows_api.h"

#include <commctrl.h>
#include <objbase.h>

namespace {

// The command Windows starts the program with: SW_SHOWDEFAULT means the one
// its starter put into the start-up information, if any.
int ShowCommand(int given) {
    if (given != SW_SHOWDEFAULT) {
        return given;
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    GetStartupInfoW(&startup);
    return (startup.dwFlags & STARTF_USESHOWWINDOW) != 0 ? startup.wShowWindow : SW_SHOWNORMAL;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
    // The shell opens the links on a thread of this kind.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    INITCOMMONCONTROLSEX controls{sizeof(controls),
                                  ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    int exitCode = 1;
    try {
        // Before the settings are loaded and any window or tray icon exists;
        // held until the program ends.
        zelvar::win32::platform::WindowsSessionInstance session(
            zelvar::win32::ui::TForm1::kClassName);
        if (const std::optional<int> handedOver = zelvar::core::HandOverToRunningZelvar(session)) {
            exitCode = *handedOver;
        } else {
            zelvar::app::WindowsPlatform platform;
            exitCode = zelvar::win32::ui::RunZelvar(platform.parts(), ShowCommand(showCommand));
        }
    } catch (const std::exception& error) {
        // The windows could not even be made.
        zelvar::win32::ui::ShowExceptionBox(error.what(), 0);
    }
    if (SUCCEEDED(com)) {
        CoUninitialize();
    }
    return exitCode;
}
