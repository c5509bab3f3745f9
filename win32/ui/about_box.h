#pragma once

#include "core/shell.h"
#include "win32/ui/fixed_dialog.h"
#include "win32/ui/link_label.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32::ui {

// The About box, "O programe": the program's icon, name and version, the
// systems it is made for, the maker line and the maker's mail link. It
// lives for the whole run, hidden between showings, at left 310, top 235 on
// the screen each time; the link's hover colour carries over from one
// showing to the next. "&OK" (a click, Enter, Space, Alt+O) ends the wait
// with the OK result, the close box and Alt+F4 with Cancel; Escape does
// nothing.
//
// Wiring it in, once the main window exists:
//     TAboutBox AboutBox(shell, mainWindow);
//     void SpeedButton1Click() { AboutBox.ShowModal(); }   // run guarded
// Its ShowModal throws while the box is open already (the tray menu's
// "O programe..." during its wait): the application's exception box shows
// "Cannot make a visible window modal." and the box stays open.
class TAboutBox : public FixedDialog {
public:
    // The shell opens the mail link; it must outlive the box. owner: the
    // main window, disabled while the box waits.
    TAboutBox(core::Shell& shell, HWND owner);

    // Shows the box modally and returns its modal result once it is closed;
    // the program's timers keep running meanwhile.
    form::ModalResult ShowModal();

    // The mail link: opens "mailto:" and the address; on failure the error
    // box, and the About box stays open.
    void Label4Click();
    // The pointer on the link turns it black ...
    void Label4MouseMove();
    // ... and only the bare box under the pointer turns it blue again.
    void FormMouseMove();

    const LinkLabel& mailLink() const { return Label4; }

protected:
    void bareSurfaceMouseMove() override;
    void dpiChanged(int dpi) override;

private:
    LinkLabel Label4;
};

}  // namespace zelvar::win32::ui
