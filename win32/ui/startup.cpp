#include "win32/ui/startup.h"

namespace zelvar::win32::ui {

ZelvarWindows::ZelvarWindows(StartupParts parts)
    : Form1(parts, confirmation_), AboutBox(parts.shell, Form1.handle()), Otazka(Form1.handle()) {
    confirmation_.attach(&Otazka);
    Form1.setAboutBox([this] { AboutBox.ShowModal(); });
}

void ZelvarWindows::EndProgramOnClose() {
    Form1.setClosedHandler([] { PostQuitMessage(0); });
}

void ZelvarWindows::ShowMainWindow(int showCommand) {
    Form1.showAtStart(showCommand);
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
    // A close from a box of the creation (through the tray) came before
    // there was a loop to end.
    if (windows.Form1.wasClosed()) {
        return 0;
    }
    windows.EndProgramOnClose();
    windows.ShowMainWindow(showCommand);
    return RunMessageLoop(windows.Form1.handle());
}

}  // namespace zelvar::win32::ui
