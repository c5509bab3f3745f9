// Watches how the Wine session ends to a program's windows, from outside the
// program, for the tests of the power-off on a desktop:
//   session_end_watch CAPTION LOG-FILE
// finds the window captioned CAPTION, sets session_end_hook.dll (beside this
// program) on its thread, tells the hook the log file, prints "watching" and
// waits until the program has ended; the hook writes into the log what end
// of session messages reach the program's windows. Answers 1 when no window
// has the caption or the hook cannot be set.
#include <cstdio>
#include <string>

#include "win32/platform/windows_api.h"

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) {
        std::printf("usage: session_end_watch CAPTION LOG-FILE\n");
        return 2;
    }
    HWND window = FindWindowW(nullptr, argv[1]);
    if (!window) {
        std::printf("no window captioned so\n");
        return 1;
    }
    DWORD process = 0;
    const DWORD thread = GetWindowThreadProcessId(window, &process);
    HMODULE library = LoadLibraryW(L"session_end_hook.dll");
    const auto hook = library ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(
                                    GetProcAddress(library, "ZelvarSessionEndHook")))
                              : nullptr;
    HHOOK installed = hook ? SetWindowsHookExW(WH_CALLWNDPROC, hook, library, thread) : nullptr;
    if (!installed) {
        std::printf("the hook cannot be set\n");
        return 1;
    }
    // The path as a global atom's name, which the hook reads in the program.
    const ATOM path = GlobalAddAtomW(argv[2]);
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(window, RegisterWindowMessageW(L"Zelvar.SessionEndWatch.Log"), path, 0,
                        SMTO_ABORTIFHUNG, 5000, &ignored);
    std::printf("watching\n");
    std::fflush(stdout);
    // The hook lives as long as this thread does.
    HANDLE program = OpenProcess(SYNCHRONIZE, FALSE, process);
    if (program) {
        WaitForSingleObject(program, INFINITE);
        CloseHandle(program);
    }
    UnhookWindowsHookEx(installed);
    return 0;
}
