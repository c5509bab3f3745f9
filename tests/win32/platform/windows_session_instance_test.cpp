// The one Zelvar of a session in the test run's Wine session: the mutex, and
// the question to a running one's window, asked of second_start_window.exe.
#include "win32/platform/windows_session_instance.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "win32/platform/utf16.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32::platform {
namespace {

using Claim = core::SessionInstance::Claim;
using namespace std::chrono_literals;

// A class of the test's own: a real Zelvar's windows are no concern here.
const std::wstring kClass = L"ZelvarSecondStartTest" + std::to_wstring(GetCurrentProcessId());
// Well below the ten seconds for which the hanging window sleeps, so that this case runs out of
// time.
constexpr auto kAnswerTime = 1500ms;

std::wstring windowsPath(const std::string& unixPath) {
    std::wstring path = L"Z:" + ToUtf16(unixPath);
    for (wchar_t& character : path) {
        character = character == L'/' ? L'\\' : character;
    }
    return path;
}

// The first instance sits in an optional so that the test can end it early and see the second
// one's claim succeed.
TEST(WindowsSessionInstanceTest, TheMutexIsTheSessionsAndTheUsersAndHeldByOneAtATime) {
    std::optional<WindowsSessionInstance> first(std::in_place, kClass.c_str(), kAnswerTime);
    WindowsSessionInstance second(kClass.c_str(), kAnswerTime);
    // rfind from position 0 can match only at the start, so this checks the prefix of the name.
    EXPECT_EQ(first->mutexName().rfind(L"Local\\Zelvar.OneInstance.S-1-", 0), 0U);
    EXPECT_EQ(first->claim(), Claim::Ours);
    EXPECT_EQ(second.claim(), Claim::Taken);
    EXPECT_EQ(first->claim(), Claim::Ours) << "asked again";
    first.reset();
    EXPECT_EQ(second.claim(), Claim::Ours) << "once the first has ended";
}

// Runs second_start_window.exe in one mode for as long as the object lives, and owns the process
// and the two events through which it reports.
class RunningWindow {
public:
    explicit RunningWindow(const std::wstring& mode) {
        // Process id and mode keep the event names of different runs and cases apart.
        const std::wstring suffix = std::to_wstring(GetCurrentProcessId()) + mode;
        const std::wstring readyName = L"Local\\ZelvarSecondStartReady" + suffix;
        const std::wstring askedName = L"Local\\ZelvarSecondStartAsked" + suffix;
        // Both events must exist before the process starts, since it only opens them by name. They
        // are manual-reset, so a wait that succeeds leaves them set.
        ready_ = CreateEventW(nullptr, TRUE, FALSE, readyName.c_str());
        asked_ = CreateEventW(nullptr, TRUE, FALSE, askedName.c_str());
        // Only the path is quoted; the other arguments contain no blanks. CreateProcessW may write
        // into the command line, hence the changeable string.
        std::wstring command = L"\"" + windowsPath(ZELVAR_SECOND_START_WINDOW) + L"\" " + kClass +
                               L" " + readyName + L" " + askedName + L" " + mode;
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        started_ = CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                  nullptr, &startup, &process_) != FALSE;
    }
    ~RunningWindow() {
        if (started_) {
            TerminateProcess(process_.hProcess, 0);
            // Waits for the real end, so that this window is gone before the next case looks for
            // one of the same class.
            WaitForSingleObject(process_.hProcess, 10000);
            CloseHandle(process_.hProcess);
            CloseHandle(process_.hThread);
        }
        CloseHandle(ready_);
        CloseHandle(asked_);
    }
    // A copy would close the same handles a second time.
    RunningWindow(const RunningWindow&) = delete;
    RunningWindow& operator=(const RunningWindow&) = delete;

    bool started() const { return started_; }
    bool waitUntilReady() const { return WaitForSingleObject(ready_, 20000) == WAIT_OBJECT_0; }
    // A wait of zero only looks at the event's present state.
    bool wasAsked() const { return WaitForSingleObject(asked_, 0) == WAIT_OBJECT_0; }

private:
    HANDLE ready_ = nullptr;
    HANDLE asked_ = nullptr;
    PROCESS_INFORMATION process_{};
    bool started_ = false;
};

// With waitForWindow false the question is asked at once, while the process may still be without a
// window.
struct AskCase {
    const wchar_t* mode;
    bool waitForWindow;
    std::chrono::milliseconds answerTime;
    bool answered;
};

TEST(WindowsSessionInstanceTest, TheRunningOnesWindowIsAskedAndOnlyItsAnswerCounts) {
    const AskCase cases[] = {
        {L"answer", true, kAnswerTime, true},
        // Time enough for the process to start, and its second.
        {L"late", false, 10s, true},
        {L"ignore", true, kAnswerTime, false},
        {L"hang", true, kAnswerTime, false},
    };
    for (const AskCase& c : cases) {
        const std::string mode = ToUtf8(c.mode);
        RunningWindow running(c.mode);
        ASSERT_TRUE(running.started()) << mode;
        if (c.waitForWindow) {
            ASSERT_TRUE(running.waitUntilReady()) << mode;
        }
        WindowsSessionInstance second(kClass.c_str(), c.answerTime);
        const auto before = std::chrono::steady_clock::now();
        EXPECT_EQ(second.askToRestore(), c.answered) << mode;
        // For the hanging window the limit is 1.5 + 5 = 6.5 seconds, so waiting out its ten-second
        // sleep would fail here.
        EXPECT_LT(std::chrono::steady_clock::now() - before, c.answerTime + 5s) << mode;
        // The message arrives in every mode, so a refusal above comes from the missing answer and
        // not from a window that was never found.
        EXPECT_TRUE(running.wasAsked()) << mode;
    }
}

TEST(WindowsSessionInstanceTest, WithoutAWindowNobodyAnswers) {
    WindowsSessionInstance second(kClass.c_str(), kAnswerTime);
    EXPECT_FALSE(second.askToRestore());
}

}  // namespace
}  // namespace zelvar::win32::platform
