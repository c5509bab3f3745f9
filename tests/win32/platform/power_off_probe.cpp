// The program's real path to the power-off, for the power-off test in a
// Wine session of its own: the schedule builds its exit command from the
// Windows directory and hands it to the Windows shell, which asks Windows to
// power off through ExitWindowsEx. It prints what the shell answered.
#include <cstdio>

#include "tests/fakes/exit_command_launch.h"
#include "win32/platform/exit_windows_power_off.h"
#include "win32/platform/windows_directory.h"
#include "win32/platform/windows_shell.h"

namespace {

// The schedule does not look at the shell's answer; the probe does.
class AnswerTap : public zelvar::core::Shell {
public:
    explicit AnswerTap(zelvar::core::Shell& shell) : shell_(shell) {}
    std::uintptr_t ShellExecute(const zelvar::core::ShellRequest& request) override {
        std::printf("command %s %s\n", request.file.c_str(), request.parameters.c_str());
        std::fflush(stdout);
        const std::uintptr_t answer = shell_.ShellExecute(request);
        std::printf("answered %llu\n", static_cast<unsigned long long>(answer));
        std::fflush(stdout);
        return answer;
    }

private:
    zelvar::core::Shell& shell_;
};

}  // namespace

int main() {
    using namespace zelvar;
    win32::platform::WindowsDirectory directory;
    win32::platform::ExitWindowsPowerOff powerOff;
    win32::platform::WindowsShell windowsShell(powerOff, directory);
    AnswerTap shell(windowsShell);
    fakes::launchExitCommand(shell, directory);
    return 0;
}
