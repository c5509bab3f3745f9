// Stands in for a running Zelvar, or for another program's window of the
// same class, in the tests of the one Zelvar of a session: a top-level window
// of the class CLASS, which sets the named event READY once it exists and
// ASKED when a second start's message reaches it.
//   second_start_window.exe CLASS READY ASKED MODE
// MODE: answer (as Zelvar does), ignore (as another program's window does),
// hang (answers only after ten seconds), late (answers, but makes its window
// a second after its start, as a Zelvar that is still loading).
#include <string>

#include "win32/platform/second_start_message.h"

#include "win32/platform/windows_api.h"

namespace {

std::wstring mode;
HANDLE asked = nullptr;

LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == zelvar::win32::platform::SecondStartMessage()) {
        SetEvent(asked);
        if (mode == L"hang") {
            Sleep(10000);
        }
        if (mode == L"answer" || mode == L"late") {
            return zelvar::win32::platform::kSecondStartAnswered;
        }
    }
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 5) {
        return 2;
    }
    mode = argv[4];
    asked = OpenEventW(EVENT_MODIFY_STATE, FALSE, argv[3]);
    if (mode == L"late") {
        Sleep(1000);
    }
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = argv[1];
    if (!RegisterClassExW(&windowClass) ||
        !CreateWindowExW(0, argv[1], L"Zelvar", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                         nullptr, GetModuleHandleW(nullptr), nullptr)) {
        return 1;
    }
    if (HANDLE ready = OpenEventW(EVENT_MODIFY_STATE, FALSE, argv[2])) {
        SetEvent(ready);
        CloseHandle(ready);
    }
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        DispatchMessageW(&message);
    }
    return 0;
}
