#pragma once

#include <exception>
#include <string_view>

#include "core/shell.h"
#include "frontend/about_box_controller.h"
#include "win32/ui/main_window.h"

// After the headers of the program's seams, whose names the API's macros
// would rename.
#include "win32/ui/fixed_dialog.h"
#include "win32/ui/link_label.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32::ui {

// The About box on Win32, "O programe": the child windows of its form and
// its mail link, at left 310, top 235 on the screen each time, modal to the
// main window. Its controller (frontend::AboutBoxController) runs its
// handlers: the mail link, its hover colours (which carry over from one
// showing to the next), the modal showing. "&OK" (a click, Enter, Space,
// Alt+O) ends the wait with the OK result, the close box and Alt+F4 with
// Cancel; Escape does nothing.
class TAboutBox : public FixedDialog, public frontend::AboutBoxView {
public:
    // The shell opens the mail link; it must outlive the box. owner: the
    // main window, disabled while the box waits.
    TAboutBox(core::Shell& shell, HWND owner);
    // As the program's start-up makes it, after the main window.
    TAboutBox(const TForm1Parts& parts, TForm1& owner);

    frontend::AboutBoxController& controller() { return controller_; }
    const LinkLabel& mailLink() const { return Label4; }

    // frontend::AboutBoxView.
    void setFontColor(std::string_view control, form::TColor colour) override;
    bool isShown() const override;
    form::ModalResult RunModal() override;
    void ShowErrorBox() override;
    void ShowException(const std::exception& error) override;

protected:
    void bareSurfaceMouseMove() override;
    void dpiChanged(int dpi) override;

private:
    LinkLabel Label4;
    frontend::AboutBoxController controller_;
};

}  // namespace zelvar::win32::ui
