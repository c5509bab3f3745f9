#include "app/windows_platform.h"

namespace zelvar::app {

win32::ui::StartupParts WindowsPlatform::parts() {
    return {{clock_, beeper_, messageBox_, shell_, systemDirectory_, desktop_, registry_},
            // The plain message box is modal to the main window once it exists.
            [this](core::WindowHandle window) { messageBox_.setOwner(window); }};
}

}  // namespace zelvar::app
