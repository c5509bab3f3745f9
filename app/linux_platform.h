#pragma once

#include "qt/platform/desktop_beeper.h"
#include "qt/platform/desktop_shell.h"
#include "qt/platform/linux_system_directory.h"
#include "qt/platform/local_file_system.h"
#include "qt/platform/logind_power_off.h"
#include "qt/platform/registry_file.h"
#include "qt/platform/screen_desktop.h"
#include "qt/platform/system_clock.h"
#include "qt/platform/system_tray.h"
#include "qt/platform/tray_notices.h"
#include "qt/ui/application_message_box.h"
#include "qt/ui/startup.h"

namespace zelvar::app {

// The Linux edition's platform: the concrete classes behind the program's
// seams, made once the application exists and living until the program ends.
class LinuxPlatform {
public:
    LinuxPlatform();

    ui::StartupParts parts();

private:
    platform::SystemClock clock_;
    platform::DesktopBeeper beeper_;
    platform::LinuxSystemDirectory systemDirectory_;
    platform::LogindPowerOff powerOff_;
    platform::DesktopShell shell_{powerOff_, systemDirectory_};
    platform::ScreenDesktop desktop_;
    ui::ApplicationMessageBox messageBox_;
    platform::SystemTray tray_;
    // What the settings file holds that the program reads past is told
    // without a box, so that nothing waits for someone at the machine.
    platform::TrayNotices notices_;
    platform::LocalFileSystem files_;
    platform::RegistryFile registry_;
};

}  // namespace zelvar::app
