#pragma once

#include <string>
#include <string_view>

#include "frontend/otazka_controller.h"
#include "win32/ui/main_window.h"

// After the headers of the program's seams, whose names the API's macros
// would rename.
#include "win32/ui/fixed_dialog.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32::ui {

// The confirmation before the shutdown on Win32, "Vypína sa...": the child
// windows of its form, modal to the main window, centred on the screen at
// each showing, with the focus on Zrušiť (a click, or Enter or Space on it,
// ends the wait with its modal result). Its controller
// (frontend::OtazkaController) counts down and gives the shutdown sequence
// its answer; the dialog hands its messages there, as the form wires them.
// Escape does nothing.
//
// It lives for the whole run, hidden between showings. Its Timer1 ticks
// every second from its creation on, shown or hidden, and a showing does
// not restart it. Its wait ends when the program ends (WM_QUIT, or the main
// window's destruction, which takes the dialog with it) with the answer
// "false", so that the shutdown sequence launches its command, and the
// program's loop then ends.
class TOtazka : public FixedDialog, public frontend::OtazkaView {
public:
    explicit TOtazka(HWND owner);
    // As the program's start-up makes it, after the main window.
    TOtazka(const TForm1Parts& parts, TForm1& owner);

    frontend::OtazkaController& controller() { return controller_; }
    const frontend::OtazkaController& controller() const { return controller_; }

    // frontend::OtazkaView. Once the owner has been destroyed the wait shows
    // nothing and returns at once.
    std::string text(std::string_view control) const override;
    void setText(std::string_view control, const std::string& text) override;
    void RunModal() override;
    void CloseWindow() override;

protected:
    void shown() override;
    void buttonPressed(const form::Control& button) override;
    void timerTicked(const form::Control& timer) override;

private:
    frontend::OtazkaController controller_{*this};
};

}  // namespace zelvar::win32::ui
