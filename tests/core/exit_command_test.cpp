/*
 * Checks how the exit command is told apart from other shell requests. The scheduler launches its
 * command into the recording shell, and the tests pass that request, unchanged or altered, to
 * IsExitCommand together with a system directory. Operation, file and parameters must match
 * exactly, and a directory that cannot be read matches nothing.
 */
#include "core/exit_command.h"

#include <string>
#include <vector>

#include "tests/core/scheduler_fixture.h"

namespace zelvar::core {
namespace {

// What the shell is asked when the schedule launches the exit routine.
class ExitCommandTest : public SchedulerTest {
protected:
    // Expects exactly one request, so call it once per test. The empty request returned after a
    // failure avoids calling back() on an empty list.
    ShellRequest launched() {
        scheduler.VypniWindows();
        EXPECT_EQ(shell.requests.size(), 1U);
        return shell.requests.empty() ? ShellRequest{} : shell.requests.back();
    }
};

TEST_F(ExitCommandTest, TheCommandTheScheduleLaunchesIsRecognised) {
    EXPECT_TRUE(IsExitCommand(launched(), systemDirectory));
}

TEST_F(ExitCommandTest, OwnerWorkingDirectoryAndShowCommandDoNotMatter) {
    ShellRequest request = launched();
    request.owner = 0;
    request.directory.clear();
    request.showCommand = SW_SHOWNORMAL;
    EXPECT_TRUE(IsExitCommand(request, systemDirectory));
}

struct NearMiss {
    const char* what;
    // A plain function pointer, which works because the lambdas in the table capture nothing.
    void (*change)(ShellRequest&);
};

TEST_F(ExitCommandTest, AnythingButTheExactCommandIsNotIt) {
    const std::vector<NearMiss> cases{
        {"file in lower case", [](ShellRequest& r) { r.file = "C:\\SYSTEM\\rundll32.exe"; }},
        {"another directory", [](ShellRequest& r) { r.file = "C:\\WINDOWS\\RUNDLL32.EXE"; }},
        {"no directory", [](ShellRequest& r) { r.file = "\\RUNDLL32.EXE"; }},
        {"forward slash", [](ShellRequest& r) { r.file = "C:\\SYSTEM/RUNDLL32.EXE"; }},
        {"trailing blank", [](ShellRequest& r) { r.file += " "; }},
        {"no parameters", [](ShellRequest& r) { r.parameters.clear(); }},
        {"other entry", [](ShellRequest& r) { r.parameters = "user.exe,exitwindowsexec"; }},
        {"blank in parameters", [](ShellRequest& r) { r.parameters = "user.exe, exitwindows"; }},
        {"parameters in upper case",
         [](ShellRequest& r) { r.parameters = "USER.EXE,EXITWINDOWS"; }},
        {"operation in upper case", [](ShellRequest& r) { r.operation = "Open"; }},
        {"other operation", [](ShellRequest& r) { r.operation = "runas"; }},
        {"a web address", [](ShellRequest& r) { r.file = "http://www.example.sk/"; }},
    };
    // Launched once and copied for each case, so one case's change does not reach the next.
    const ShellRequest command = launched();
    for (const NearMiss& c : cases) {
        ShellRequest request = command;
        c.change(request);
        EXPECT_FALSE(IsExitCommand(request, systemDirectory)) << c.what;
    }
}

TEST_F(ExitCommandTest, NothingIsTheCommandWhenTheDirectoryCannotBeRead) {
    systemDirectory.fail = true;
    // The fixture's constructor has already read the directory successfully; reading it again
    // makes the scheduler build its command without one.
    scheduler.ReadWinDir(systemDirectory);
    // "\RUNDLL32.EXE" alone, which must not pass for the command either.
    EXPECT_FALSE(IsExitCommand(launched(), systemDirectory));
}

// A directory longer than the buffer: the size it would need is answered and
// the buffer is left alone, as the system call does.
class LongSystemDirectory : public SystemDirectory {
public:
    // The answer is larger than the buffer, so the caller must compare it with size before using
    // the buffer's contents.
    std::uint32_t GetWindowsDirectoryA(char* /*buffer*/, std::uint32_t size) override {
        return size + 2;
    }
};

TEST_F(ExitCommandTest, NothingIsTheCommandWhenTheDirectoryDoesNotFit) {
    LongSystemDirectory directory;
    ShellRequest request = launched();
    // What a comparison would build if it took the unfilled buffer for an empty directory.
    request.file = "\\RUNDLL32.EXE";
    EXPECT_FALSE(IsExitCommand(request, directory));
}

}  // namespace
}  // namespace zelvar::core
