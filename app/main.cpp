#include "app/linux_platform.h"
#include "ui/application.h"
#include "ui/startup.h"

int main(int argc, char** argv) {
    zelvar::ui::TApplication application(argc, argv);
    zelvar::app::LinuxPlatform platform;
    return zelvar::ui::RunZelvar(application, platform.parts());
}
