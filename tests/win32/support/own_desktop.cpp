// Runs a test program in a Wine desktop of its own and answers its exit code:
//   own_desktop.exe PROGRAM [ARGUMENTS...]
//
// The programs of a test run share one Wine session, and in one desktop the
// activation is the desktop's: a window that another program shows, or a
// window manager's answer for a window of the test before, takes it from the
// window under test at any moment. A desktop of its own, virtual (Wine draws
// it in one X window of its own and manages its windows itself, with no
// window manager between), holds no window of another program and answers
// every activation at once. Its size is the screen's, so the program sees
// the screen it would see on the session's desktop.
#include <cstdio>
#include <string>
#include <utility>

#include "win32/platform/windows_api.h"

namespace {

// One argument as the program's command line parser reads it back
// (the rules of CommandLineToArgvW).
std::wstring Quoted(const std::wstring& argument) {
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        return argument;
    }
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t character : argument) {
        if (character == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote are doubled, and the quote escaped.
        quoted.append(character == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += character;
    }
    // Before the closing quote, too.
    quoted.append(backslashes * 2, L'\\');
    return quoted + L"\"";
}

// Wine makes a desktop of another name than "Default" virtual, of the size
// its Explorer finds for that name here, when the program first asks for its
// desktop window.
bool SetDesktopSize(const std::wstring& name) {
    const std::wstring size = std::to_wstring(GetSystemMetrics(SM_CXSCREEN)) + L"x" +
                              std::to_wstring(GetSystemMetrics(SM_CYSCREEN));
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Wine\\Explorer\\Desktops", 0, nullptr, 0,
                        KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS) {
        return false;
    }
    const auto bytes = static_cast<DWORD>((size.size() + 1) * sizeof(wchar_t));
    const bool set =
        RegSetValueExW(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(size.c_str()),
                       bytes) == ERROR_SUCCESS;
    RegCloseKey(key);
    return set;
}

void ForgetDesktopSize(const std::wstring& name) {
    RegDeleteKeyValueW(HKEY_CURRENT_USER, L"Software\\Wine\\Explorer\\Desktops", name.c_str());
}

HANDLE Inheritable(DWORD which) {
    HANDLE copy = nullptr;
    DuplicateHandle(GetCurrentProcess(), GetStdHandle(which), GetCurrentProcess(), &copy, 0, TRUE,
                    DUPLICATE_SAME_ACCESS);
    return copy;
}

// The desktop, made for the program and forgotten once it has ended.
class Desktop {
public:
    explicit Desktop(std::wstring name) : name_(std::move(name)) {
        if (SetDesktopSize(name_)) {
            handle_ = CreateDesktopW(name_.c_str(), nullptr, nullptr, 0, GENERIC_ALL, nullptr);
        }
    }
    ~Desktop() {
        if (handle_) {
            CloseDesktop(handle_);
        }
        ForgetDesktopSize(name_);
    }
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    HDESK handle() const { return handle_; }

private:
    std::wstring name_;
    HDESK handle_ = nullptr;
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) {
        std::fputs("usage: own_desktop.exe PROGRAM [ARGUMENTS...]\n", stderr);
        return 2;
    }
    // Unique among the session's programs that run at the same time.
    const Desktop desktop(L"zelvar-test-" + std::to_wstring(GetCurrentProcessId()));
    // The program starts on this thread's desktop, which Wine gives its whole
    // process. Named in the startup information instead, the desktop would
    // be the program's first thread's alone, and the threads that it starts
    // would find their windows on the default desktop.
    if (!desktop.handle() || !SetThreadDesktop(desktop.handle())) {
        std::fprintf(stderr, "own_desktop: no desktop of its own: error %lu\n", GetLastError());
        return 2;
    }
    std::wstring commandLine;
    for (int index = 1; index < argc; ++index) {
        commandLine += (index > 1 ? L" " : L"") + Quoted(argv[index]);
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = Inheritable(STD_INPUT_HANDLE);
    startup.hStdOutput = Inheritable(STD_OUTPUT_HANDLE);
    startup.hStdError = Inheritable(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &process)) {
        std::fprintf(stderr, "own_desktop: cannot start %ls: error %lu\n", argv[1], GetLastError());
        return 2;
    }
    CloseHandle(process.hThread);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);
    return static_cast<int>(code);
}
