/*
 * Runs the startup as a chain of early exits: the command line, the search for a display and the
 * handover to a running instance can each end the program before the platform is built.
 */
#include "app/linux_platform.h"
#include "core/start_decision.h"
#include "qt/platform/activation_token.h"
#include "qt/platform/display_servers.h"
#include "qt/platform/linux_session_instance.h"
#include "qt/ui/application.h"
#include "qt/ui/command_line.h"
#include "qt/ui/display_platform.h"
#include "qt/ui/startup.h"

int main(int argc, char** argv) {
    if (const std::optional<int> exitCode = zelvar::ui::HandleCommandLine(argc, argv)) {
        return *exitCode;
    }
    const QString launchToken = zelvar::platform::LaunchActivationToken();
    zelvar::ui::DisplayPlatform display(
        argc, argv,
        {&zelvar::platform::x11DisplayAnswers, &zelvar::platform::waylandDisplayAnswers});
    if (!display.found()) {
        return display.reportNoDisplay();
    }
    // Takes its arguments from display, not main's own.
    zelvar::ui::TApplication application(display.argc(), display.argv());
    // Before the platform's classes, the tray's among them, exist.
    zelvar::platform::LinuxSessionInstance session(launchToken);
    if (const std::optional<int> exitCode = zelvar::core::HandOverToRunningZelvar(session)) {
        return *exitCode;
    }
    // Declared last, so it is destroyed before the session and the application it was made under.
    zelvar::app::LinuxPlatform platform;
    return zelvar::ui::RunZelvar(application, platform.parts(), session);
}
