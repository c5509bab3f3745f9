#pragma once

#include "win32/platform/current_user_registry.h"
#include "win32/platform/exit_windows_power_off.h"
#include "win32/platform/message_beeper.h"
#include "win32/platform/tick_count_clock.h"
#include "win32/platform/virtual_screen_desktop.h"
#include "win32/platform/windows_directory.h"
#include "win32/platform/windows_shell.h"
#include "win32/ui/application_message_box.h"
#include "win32/ui/startup.h"

namespace zelvar::app {

// The Windows edition's platform: the concrete classes behind the program's
// seams, made once and living until the program ends.
class WindowsPlatform {
public:
    win32::ui::StartupParts parts();

private:
    win32::platform::TickCountClock clock_;
    win32::platform::MessageBeeper beeper_;
    win32::platform::WindowsDirectory systemDirectory_;
    win32::platform::ExitWindowsPowerOff powerOff_;
    win32::platform::WindowsShell shell_{powerOff_, systemDirectory_};
    win32::platform::VirtualScreenDesktop desktop_;
    win32::ui::ApplicationMessageBox messageBox_;
    win32::platform::CurrentUserRegistry registry_;
};

}  // namespace zelvar::app
