#include "ui/startup.h"

#include "ui/app_icon.h"
#include "ui/application.h"

namespace zelvar::ui {

ZelvarWindows::ZelvarWindows(StartupParts parts)
    : Form1(parts, confirmation_), AboutBox(parts.shell, &Form1), Otazka(&Form1) {
    confirmation_.attach(&Otazka);
    Form1.setAboutBox(&AboutBox);
}

void ZelvarWindows::EndProgramOnClose() {
    QObject::connect(&Form1, &TForm1::closed, qApp, &QCoreApplication::quit);
}

void ZelvarWindows::ShowMainWindow() {
    Form1.showAtStart();
}

int RunZelvar(TApplication& application, StartupParts parts) {
    application.setWindowIcon(applicationIcon());

    ZelvarWindows windows(parts);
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
