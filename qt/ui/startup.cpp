#include "qt/ui/startup.h"

#include <QScopeGuard>

#include "qt/ui/app_icon.h"
#include "qt/ui/application.h"

namespace zelvar::ui {

void ZelvarWindows::EndProgramOnClose() {
    QObject::connect(&Form1, &TForm1::closed, qApp, &QCoreApplication::quit);
}

void ZelvarWindows::ShowMainWindow() {
    Form1.controller().ShowAtStart();
}

int RunZelvar(TApplication& application, StartupParts parts,
              platform::RestoreRequests& secondStarts) {
    application.setWindowIcon(applicationIcon());

    ZelvarWindows windows(parts);
    // A second start's request may come while the creation waits in a box
    // of its own; it is kept until the loop runs.
    secondStarts.setRestoreHandler([&windows] { windows.Form1.controller().SecondStart(); });
    const auto stopAnswering = qScopeGuard([&secondStarts] { secondStarts.setRestoreHandler({}); });
    // Linux has no show command of its own: the program starts as if shown
    // normally.
    return frontend::RunWindows(
        windows, [&windows] { windows.EndProgramOnClose(); }, false,
        [] { return TApplication::exec(); });
}

}  // namespace zelvar::ui
