#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "core/session_instance.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32::platform {

// One Zelvar per user session on Windows: a mutex of the session's own
// namespace (Local\), named after the program and the user's SID, so that
// another user's Zelvar in the same session (one started with "Run as")
// keeps its own; the system lets go of it when the process ends, even after
// a crash. A second start finds the running one's main window by its class
// (windowClass), lets it take the foreground (AllowSetForegroundWindow) and
// sends it SecondStartMessage(), waiting at most answerTime, also for a
// Zelvar that is still making its window. A window of that class that
// belongs to another user, or that does not know the message (another
// program's), is not asked.
class WindowsSessionInstance : public core::SessionInstance {
public:
    static constexpr std::chrono::milliseconds kAnswerTime{15000};

    explicit WindowsSessionInstance(const wchar_t* windowClass,
                                    std::chrono::milliseconds answerTime = kAnswerTime);
    ~WindowsSessionInstance() override;
    WindowsSessionInstance(const WindowsSessionInstance&) = delete;
    WindowsSessionInstance& operator=(const WindowsSessionInstance&) = delete;

    // The mutex's name: Local\Zelvar.OneInstance.<SID>; empty when the user
    // cannot be told.
    const std::wstring& mutexName() const { return mutexName_; }

    Claim claim() override;
    bool askToRestore() override;

private:
    const std::wstring windowClass_;
    const std::chrono::milliseconds answerTime_;
    std::vector<BYTE> user_;
    std::wstring mutexName_;
    HANDLE mutex_ = nullptr;
};

}  // namespace zelvar::win32::platform
