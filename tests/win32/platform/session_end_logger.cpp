// A program with a window that writes down how its Wine session ends, for
// the power-off test: "ready" once its window is there, then each end-of-
// session message as it comes. Every line goes straight to the file, since
// the program is ended right after the last message.
//   session_end_logger.exe LOG-FILE
#include <string>

#include "win32/platform/windows_api.h"

namespace {

HANDLE logFile = INVALID_HANDLE_VALUE;

void logLine(const std::string& line) {
    const std::string text = line + "\n";
    DWORD written = 0;
    WriteFile(logFile, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    FlushFileBuffers(logFile);
}

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_QUERYENDSESSION:
            logLine("WM_QUERYENDSESSION");
            return TRUE;
        case WM_ENDSESSION:
            logLine("WM_ENDSESSION " + std::to_string(wParam));
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        return 2;
    }
    logFile = CreateFileW(argv[1], GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                          FILE_ATTRIBUTE_NORMAL, nullptr);
    if (logFile == INVALID_HANDLE_VALUE) {
        return 1;
    }
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"ZelvarSessionEndLogger";
    RegisterClassW(&windowClass);
    CreateWindowExW(0, windowClass.lpszClassName, L"Zelvar session end logger",
                    WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr,
                    windowClass.hInstance, nullptr);
    logLine("ready");
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    logLine("message loop ended");
    return 0;
}
