#include "app/linux_platform.h"
#include "platform/display_servers.h"
#include "ui/application.h"
#include "ui/command_line.h"
#include "ui/display_platform.h"
#include "ui/startup.h"

int main(int argc, char** argv) {
    if (const std::optional<int> exitCode = zelvar::ui::HandleCommandLine(argc, argv)) {
        return *exitCode;
    }
    zelvar::ui::DisplayPlatform display(
        argc, argv,
        {&zelvar::platform::x11DisplayAnswers, &zelvar::platform::waylandDisplayAnswers});
    if (!display.found()) {
        return display.reportNoDisplay();
    }
    zelvar::ui::TApplication application(display.argc(), display.argv());
    zelvar::app::LinuxPlatform platform;
    return zelvar::ui::RunZelvar(application, platform.parts());
}
