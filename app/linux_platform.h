#pragma once

#include "platform/desktop_beeper.h"
#include "platform/desktop_shell.h"
#include "platform/linux_system_directory.h"
#include "platform/local_file_system.h"
#include "platform/logind_power_off.h"
#include "platform/registry_file.h"
#include "platform/screen_desktop.h"
#include "platform/system_clock.h"
#include "platform/system_tray.h"
#include "platform/tray_notices.h"
#include "ui/application_message_box.h"
#include "ui/startup.h"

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
