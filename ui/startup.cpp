#include "ui/startup.h"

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
#include "ui/app_icon.h"
#include "ui/application.h"
#include "ui/application_message_box.h"
#include "ui/application_title.h"

namespace zelvar::ui {

ZelvarWindows::ZelvarWindows(StartupParts parts)
    : Form1(parts, confirmation_), AboutBox(parts.shell, &Form1), Otazka(&Form1) {
    confirmation_.attach(&Otazka);
    Form1.setAboutBox(&AboutBox);
    Form1.ReadWinDir();
}

void ZelvarWindows::EndProgramOnClose() {
    QObject::connect(&Form1, &TForm1::closed, qApp, &QCoreApplication::quit);
}

void ZelvarWindows::ShowMainWindow() {
    Form1.showAtStart();
}

int RunZelvar(TApplication& application) {
    application.setWindowIcon(applicationIcon());

    platform::SystemClock clock;
    platform::DesktopBeeper beeper;
    platform::LinuxSystemDirectory systemDirectory;
    platform::LogindPowerOff powerOff;
    platform::DesktopShell shell(powerOff, systemDirectory);
    platform::ScreenDesktop desktop;
    ApplicationMessageBox messageBox;
    platform::SystemTray tray;
    // What the settings file holds that the program reads past is told
    // without a box, so that nothing waits for someone at the machine.
    platform::TrayNotices notices(tray, QString::fromUtf8(kApplicationTitle));
    platform::LocalFileSystem files;
    platform::RegistryFile registry(platform::RegistryFile::defaultPath(), files, notices);

    ZelvarWindows windows(
        {clock, beeper, messageBox, shell, systemDirectory, desktop, registry, tray});
    // A close from a message box of the creation (through the tray) came
    // before there was a loop to end.
    if (windows.Form1.wasClosed()) {
        return 0;
    }
    windows.EndProgramOnClose();
    windows.ShowMainWindow();
    return TApplication::exec();
}

}  // namespace zelvar::ui
