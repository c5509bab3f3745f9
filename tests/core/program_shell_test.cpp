/*
 * Checks how the program's own shell sorts requests. The exact exit command goes to the power-off,
 * a plain "open" of a permitted address goes to the edition's openAddress(), and the other
 * requests tried are answered with kShellFileNotFound and start nothing. The exit command comes
 * from the scheduler, which launches it into the fixture's recording shell; the test then hands it
 * to the shell under test.
 */
#include "core/program_shell.h"

#include <string>
#include <vector>

#include "core/texts.h"
#include "tests/core/scheduler_fixture.h"
#include "tests/fakes/recording_power_off.h"

namespace zelvar::core {
namespace {

// An edition's shell that only records the addresses it is given to open.
class OpeningShell : public ProgramShell {
public:
    using ProgramShell::ProgramShell;
    std::vector<std::string> opened;
    std::uintptr_t answer = kShellDone;

private:
    // Private, yet reached through ShellExecute(), since the call is virtual.
    std::uintptr_t openAddress(const ShellRequest& request) override {
        opened.push_back(request.file);
        return answer;
    }
};

class ProgramShellTest : public SchedulerTest {
protected:
    // Takes the latest request, so it can be called more than once in a test.
    ShellRequest exitCommand() {
        scheduler.VypniWindows();
        return shell.requests.empty() ? ShellRequest{} : shell.requests.back();
    }
    static ShellRequest open(const std::string& file) {
        ShellRequest request;
        request.operation = texts::kShellOpen;
        request.file = file;
        return request;
    }

    fakes::RecordingPowerOff powerOff;
    // Declared after powerOff, because members are initialised in declaration order and this one
    // is built from it.
    OpeningShell programShell{powerOff, systemDirectory};
};

TEST_F(ProgramShellTest, TheExitCommandRequestsThePowerOffAndOpensNothing) {
    EXPECT_EQ(programShell.ShellExecute(exitCommand()), kShellDone);
    // The power-off is still requested, hence two requests in all, but its failure changes the
    // answer.
    powerOff.sent = false;
    EXPECT_EQ(programShell.ShellExecute(exitCommand()), kShellNoAssociation);
    EXPECT_EQ(powerOff.requests, 2);
    EXPECT_TRUE(programShell.opened.empty());
}

TEST_F(ProgramShellTest, AnAddressThatMayBeOpenedGoesToTheEditionWithItsAnswer) {
    EXPECT_EQ(programShell.ShellExecute(open("https://www.example.sk/")), kShellDone);
    programShell.answer = kShellNoAssociation;
    EXPECT_EQ(programShell.ShellExecute(open("mailto:jana@example.sk")), kShellNoAssociation);
    EXPECT_EQ(programShell.opened,
              (std::vector<std::string>{"https://www.example.sk/", "mailto:jana@example.sk"}));
    EXPECT_EQ(powerOff.requests, 0);
}

// The first three fail by their address; the next two carry an address that would open, but with
// parameters or another operation. The last has the exit command's file and parameters and fails
// by its operation alone.
TEST_F(ProgramShellTest, EverythingElseStartsNothing) {
    ShellRequest withParameters = open("https://www.example.sk/");
    withParameters.parameters = "--new-window";
    ShellRequest otherOperation = open("https://www.example.sk/");
    otherOperation.operation = "print";
    ShellRequest exitForAnotherOperation = exitCommand();
    exitForAnotherOperation.operation = "runas";
    for (const ShellRequest& request :
         {open("C:\\WINDOWS\\system32\\cmd.exe"), open("file:///etc/passwd"), open(""),
          withParameters, otherOperation, exitForAnotherOperation}) {
        SCOPED_TRACE(request.operation + " " + request.file + " " + request.parameters);
        EXPECT_EQ(programShell.ShellExecute(request), kShellFileNotFound);
    }
    EXPECT_TRUE(programShell.opened.empty());
    EXPECT_EQ(powerOff.requests, 0);
}

}  // namespace
}  // namespace zelvar::core
