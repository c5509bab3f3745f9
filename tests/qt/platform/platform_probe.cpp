// A small program around the platform classes for the desktop tests: each
// mode does one thing and prints what it saw, so that a test script can run
// it under a private bus, a fake clock or a real X server.
//
//   platform_probe power-off       LogindPowerOff, then end at once
//   platform_probe shell-exit      the exit command through DesktopShell, then end at once
//   platform_probe clock           the tick count and the local time
//   platform_probe window TITLE    the desktop size, then a window until ended
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>

#include "core/texts.h"
#include "qt/platform/desktop_shell.h"
#include "qt/platform/linux_system_directory.h"
#include "qt/platform/logind_power_off.h"
#include "qt/platform/screen_desktop.h"
#include "qt/platform/system_clock.h"

namespace {

using namespace zelvar;

// Ends the process at once, without Qt's or the C library's clean-up: what
// reaches the bus then is only what requestPowerOff itself put there, which
// is all a program that quits right after the request can count on.
[[noreturn]] void endAtOnce(int code) {
    std::fflush(stdout);
    std::_Exit(code);
}

int powerOff(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    platform::LogindPowerOff logind;
    const bool sent = logind.requestPowerOff();
    std::printf("%s\n", sent ? "sent" : "not sent");
    endAtOnce(sent ? 0 : 1);
}

int shellExit(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    platform::LogindPowerOff logind;
    platform::LinuxSystemDirectory directory;
    platform::DesktopShell shell(logind, directory);
    core::ShellRequest request;
    request.operation = core::texts::kShellOpen;
    request.file = std::string(platform::kSystemDirectory) + core::texts::kExitProgram;
    request.parameters = core::texts::kExitParameters;
    request.directory = std::string(platform::kSystemDirectory);
    request.showCommand = core::SW_SHOWDEFAULT;
    const std::uintptr_t result = shell.ShellExecute(request);
    std::printf("result %zu\n", static_cast<std::size_t>(result));
    endAtOnce(result >= core::kFirstShellSuccess ? 0 : 1);
}

int readClock() {
    platform::SystemClock systemClock;
    const std::uint32_t tick = systemClock.GetTickCount();
    const core::LocalTimeOfDay time = systemClock.GetLocalTime();
    std::printf("tick %u time %02u:%02u:%02u.%03u\n", tick, unsigned{time.hour},
                unsigned{time.minute}, unsigned{time.second}, unsigned{time.millisecond});
    return 0;
}

int window(int argc, char** argv) {
    QApplication app(argc, argv);
    const settings::DesktopSize size = platform::ScreenDesktop().desktopSize();
    std::printf("desktop %dx%d\n", size.width, size.height);
    std::fflush(stdout);
    QWidget shown;
    shown.setWindowTitle(QString::fromUtf8(argv[2]));
    shown.resize(200, 100);
    shown.show();
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "power-off") {
        return powerOff(argc, argv);
    }
    if (mode == "shell-exit") {
        return shellExit(argc, argv);
    }
    if (mode == "clock") {
        return readClock();
    }
    if (mode == "window" && argc > 2) {
        return window(argc, argv);
    }
    std::fprintf(stderr, "usage: platform_probe power-off|shell-exit|clock|window TITLE\n");
    return 2;
}
