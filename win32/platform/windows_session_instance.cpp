#include "win32/platform/windows_session_instance.h"

#include "win32/platform/second_start_message.h"

#include "win32/platform/windows_api.h"

#include <sddl.h>

namespace zelvar::win32::platform {

namespace {

// The SID of the user a process runs as, as TOKEN_USER bytes; empty when the
// process's token cannot be read (another user's, as a rule).
std::vector<BYTE> userOf(HANDLE process) {
    HANDLE token = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &token)) {
        return {};
    }
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<BYTE> user(size);
    if (size == 0 || !GetTokenInformation(token, TokenUser, user.data(), size, &size)) {
        user.clear();
    }
    CloseHandle(token);
    return user;
}

PSID sidOf(std::vector<BYTE>& user) {
    return reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid;
}

bool runsAs(DWORD processId, std::vector<BYTE>& user) {
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (process == nullptr) {
        return false;
    }
    std::vector<BYTE> theirs = userOf(process);
    CloseHandle(process);
    return !theirs.empty() && EqualSid(sidOf(theirs), sidOf(user));
}

}  // namespace

WindowsSessionInstance::WindowsSessionInstance(const wchar_t* windowClass,
                                               std::chrono::milliseconds answerTime)
    : windowClass_(windowClass), answerTime_(answerTime), user_(userOf(GetCurrentProcess())) {
    LPWSTR sid = nullptr;
    if (!user_.empty() && ConvertSidToStringSidW(sidOf(user_), &sid)) {
        mutexName_ = std::wstring(L"Local\\Zelvar.OneInstance.") + sid;
        LocalFree(sid);
    }
}

WindowsSessionInstance::~WindowsSessionInstance() {
    if (mutex_ != nullptr) {
        CloseHandle(mutex_);
    }
}

WindowsSessionInstance::Claim WindowsSessionInstance::claim() {
    if (mutex_ != nullptr) {
        return Claim::Ours;
    }
    if (mutexName_.empty()) {
        return Claim::Unknown;
    }
    HANDLE mutex = CreateMutexW(nullptr, FALSE, mutexName_.c_str());
    if (mutex == nullptr) {
        // There, but not this user's to open: not this user's Zelvar either.
        return Claim::Unknown;
    }
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        return Claim::Taken;
    }
    mutex_ = mutex;
    return Claim::Ours;
}

bool WindowsSessionInstance::askToRestore() {
    if (user_.empty()) {
        return false;
    }
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(answerTime_.count());
    // Until the one that holds the mutex has made its window and answers, or
    // the time is up: a Zelvar that hangs is asked until then, another
    // program's window of the class answers something else.
    for (ULONGLONG now = GetTickCount64(); now < deadline; now = GetTickCount64()) {
        for (HWND window = FindWindowExW(nullptr, nullptr, windowClass_.c_str(), nullptr);
             window != nullptr;
             window = FindWindowExW(nullptr, window, windowClass_.c_str(), nullptr)) {
            DWORD processId = 0;
            GetWindowThreadProcessId(window, &processId);
            if (processId == GetCurrentProcessId() || !runsAs(processId, user_)) {
                continue;
            }
            // This start is the user's doing, so it may let the running one
            // take the foreground; Windows refuses a program that takes it
            // by itself.
            AllowSetForegroundWindow(processId);
            const ULONGLONG asked = GetTickCount64();
            const UINT wait = asked < deadline ? static_cast<UINT>(deadline - asked) : 1;
            DWORD_PTR answer = 0;
            if (SendMessageTimeoutW(window, SecondStartMessage(), 0, 0, SMTO_ABORTIFHUNG, wait,
                                    &answer) != 0 &&
                static_cast<LRESULT>(answer) == kSecondStartAnswered) {
                return true;
            }
        }
        Sleep(50);
    }
    return false;
}

}  // namespace zelvar::win32::platform
