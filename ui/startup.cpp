#include "ui/startup.h"

#include <QScopeGuard>

#include "core/second_start.h"
#include "ui/app_icon.h"
#include "ui/application.h"
#include "ui/exception_handler.h"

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

int RunZelvar(TApplication& application, StartupParts parts,
              platform::RestoreRequests& secondStarts) {
    application.setWindowIcon(applicationIcon());

    ZelvarWindows windows(parts);
    // A second start's request may come while the creation waits in a box
    // of its own; it is kept until the loop runs.
    secondStarts.setRestoreHandler(Guarded([&windows] { core::AnswerSecondStart(windows.Form1); }));
    const auto stopAnswering = qScopeGuard([&secondStarts] { secondStarts.setRestoreHandler({}); });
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
