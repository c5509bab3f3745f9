#include "app/windows_platform.h"

namespace zelvar::app {

win32::ui::StartupParts WindowsPlatform::parts() {
    return {.clock = clock_,
            .beeper = beeper_,
            .messageBox = messageBox_,
            .shell = shell_,
            .systemDirectory = systemDirectory_,
            .desktop = desktop_,
            .registry = registry_,
            // The plain message box is modal to the main window once it exists.
            .created = [this](core::WindowHandle window) { messageBox_.setOwner(window); }};
}

}  // namespace zelvar::app
