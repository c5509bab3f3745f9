// Plays Explorer's part in a restart, in the session of a program with a
// TTrayIcon:
//   tray_helper remove-icon        takes the program's icon out of the tray, as
//                                  an Explorer that ends takes every icon with it
//   tray_helper announce-taskbar   broadcasts "TaskbarCreated", as a new
//                                  Explorer does
//   tray_helper close CAPTION      asks the window captioned CAPTION to close,
//                                  shown or hidden
#include <cstdio>
#include <string>

#include "win32/platform/windows_api.h"

int wmain(int argc, wchar_t** argv) {
    const std::wstring command = argc > 1 ? argv[1] : L"";
    if (command == L"remove-icon") {
        NOTIFYICONDATAW data{};
        data.cbSize = sizeof(data);
        data.hWnd = FindWindowW(L"ZelvarTrayIcon", nullptr);
        data.uID = 1;
        if (!data.hWnd || !Shell_NotifyIconW(NIM_DELETE, &data)) {
            std::printf("no icon to remove\n");
            return 1;
        }
        std::printf("removed\n");
        return 0;
    }
    if (command == L"announce-taskbar") {
        DWORD_PTR result = 0;
        SendMessageTimeoutW(HWND_BROADCAST, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0,
                            SMTO_ABORTIFHUNG, 5000, &result);
        std::printf("announced\n");
        return 0;
    }
    if (command == L"close" && argc > 2) {
        HWND window = FindWindowW(nullptr, argv[2]);
        if (!window) {
            std::printf("no such window\n");
            return 1;
        }
        PostMessageW(window, WM_CLOSE, 0, 0);
        std::printf("asked to close\n");
        return 0;
    }
    std::printf("usage: tray_helper remove-icon|announce-taskbar|close CAPTION\n");
    return 2;
}
