// A hook that session_end_watch.exe sets on the program's GUI thread: Wine
// loads this DLL into the program, where it sees every message that reaches
// a window of that thread and writes down how the session ends to it:
//   WM_QUERYENDSESSION CLASS       as each window of the thread is asked
//   WM_ENDSESSION 1 CLASS          as it is told (wParam, 1: the session ends)
// The log file's path comes as the name of a global atom, the wParam of the
// message "Zelvar.SessionEndWatch.Log" to a window of the thread (Wine hands
// a hook no data of another process, such as WM_COPYDATA's). Every line goes straight to the file:
// the program is ended right after the last message.
#include <string>

#include "win32/platform/utf16.h"

#include "win32/platform/windows_api.h"

namespace {

HANDLE logFile = INVALID_HANDLE_VALUE;

void logLine(const std::string& line) {
    if (logFile == INVALID_HANDLE_VALUE) {
        return;
    }
    const std::string text = line + "\n";
    DWORD written = 0;
    WriteFile(logFile, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    FlushFileBuffers(logFile);
}

std::string classOf(HWND window) {
    wchar_t name[128] = {};
    GetClassNameW(window, name, 128);
    return zelvar::win32::platform::ToUtf8(name);
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK
    ZelvarSessionEndHook(int code, WPARAM wParam, LPARAM lParam) {
    const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION) {
        static const UINT logPath = RegisterWindowMessageW(L"Zelvar.SessionEndWatch.Log");
        if (call->message == logPath) {
            wchar_t path[MAX_PATH] = {};
            if (logFile == INVALID_HANDLE_VALUE &&
                GlobalGetAtomNameW(static_cast<ATOM>(call->wParam), path, MAX_PATH)) {
                logFile = CreateFileW(path, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
                logLine("watching");
            }
        } else if (call->message == WM_QUERYENDSESSION) {
            logLine("WM_QUERYENDSESSION " + classOf(call->hwnd));
        } else if (call->message == WM_ENDSESSION) {
            logLine("WM_ENDSESSION " + std::to_string(call->wParam) + " " + classOf(call->hwnd));
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
