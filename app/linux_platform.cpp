/*
 * Builds the platform objects on one another and gathers those the startup takes.
 */
#include "app/linux_platform.h"

#include "core/texts.h"

namespace zelvar::app {

// tray_ and files_ must stay declared before the members that receive them here.
LinuxPlatform::LinuxPlatform()
    : notices_(tray_, QString::fromUtf8(core::texts::kApplicationTitle)),
      registry_(platform::RegistryFile::defaultPath(), files_, notices_) {}

ui::StartupParts LinuxPlatform::parts() {
    return {clock_, beeper_, messageBox_, shell_, systemDirectory_, desktop_, registry_, tray_};
}

}  // namespace zelvar::app
