#include "app/linux_platform.h"

namespace zelvar::app {

LinuxPlatform::LinuxPlatform() : registry_(platform::RegistryFile::defaultPath(), messageBox_) {}

ui::StartupParts LinuxPlatform::parts() {
    return {clock_, beeper_, messageBox_, shell_, systemDirectory_, desktop_, registry_, tray_};
}

}  // namespace zelvar::app
