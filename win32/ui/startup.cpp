#include "win32/ui/startup.h"

namespace zelvar::win32::ui {

void ZelvarWindows::EndProgramOnClose() {
    Form1.setClosedHandler([] { PostQuitMessage(0); });
}

void ZelvarWindows::ShowMainWindow(int showCommand) {
    Form1.setShowCommand(showCommand);
    Form1.controller().ShowAtStart(MinimizeToTray::IsMinimizingCommand(showCommand));
}

int RunMessageLoop(HWND mainWindow) {
    MSG message{};
    BOOL got = FALSE;
    while ((got = GetMessageW(&message, nullptr, 0, 0)) != 0) {
        if (got == -1) {
            return 1;
        }
        if (!IsDialogMessageW(mainWindow, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return static_cast<int>(message.wParam);
}

int RunZelvar(StartupParts parts, int showCommand) {
    ZelvarWindows windows(parts);
    windows.Form1.setShowCommand(showCommand);
    return frontend::RunWindows(
        windows, [&windows] { windows.EndProgramOnClose(); },
        MinimizeToTray::IsMinimizingCommand(showCommand),
        [&windows] { return RunMessageLoop(windows.Form1.handle()); });
}

}  // namespace zelvar::win32::ui
