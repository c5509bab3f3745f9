#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/beeper.h"
#include "core/clock.h"
#include "core/message_box.h"
#include "core/shell.h"
#include "core/system_directory.h"
#include "frontend/main_window_controller.h"
#include "frontend/main_window_view.h"
#include "frontend/window_position.h"
#include "settings/desktop.h"
#include "settings/registry.h"
#include "win32/ui/form_controls.h"
#include "win32/ui/kept_focus.h"
#include "win32/ui/link_label.h"
#include "win32/ui/minimize_to_tray.h"
#include "win32/ui/tray_icon.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32::ui {

// What the main window works with besides its own controls: the platform,
// or a test's fakes.
struct TForm1Parts : frontend::PlatformParts {
    // Told the window's handle as soon as it exists, before the settings
    // load: the plain message box is modal to it from then on.
    std::function<void(core::WindowHandle)> created{};
};

// The main window on Win32, TForm1 (the window class of that name): the
// child windows of its form, the icon in the tray, and what Windows needs
// besides (the messages, the DPI, the dialog manager's keys, the focus, the
// end of the session). Its controller (frontend::MainWindowController) runs
// every handler; the window hands its controls' and its own messages there,
// as the form wires them, and carries out what the controller asks.
//
// The window is made hidden, from its form (form::Form1()): caption "Zelvar",
// a client area of 446 x 307 at 96 dpi scaled to its monitor's DPI, a fixed
// border with the system menu, minimize and close. Its one-second Timer ticks
// from the creation, shown or hidden, its icon enters the tray, and the
// controller has read the system directory and loaded the settings before
// the constructor returns.
//
// It is run as a dialog is: the message loop hands its messages to
// IsDialogMessageW (Tab, the arrows of the radio buttons, Enter and Space on
// the focused button; there is no default button). Every message it handles
// runs guarded: an error ends the handler and is shown.
class TForm1 : public frontend::MainWindowView, private frontend::WindowFrame {
public:
    static constexpr wchar_t kClassName[] = L"TForm1";

    explicit TForm1(TForm1Parts parts);
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    HWND handle() const { return window_; }
    frontend::MainWindowController& controller() { return controller_; }
    const frontend::MainWindowController& controller() const { return controller_; }

    // What a close does once the settings are saved: ends the program.
    void setClosedHandler(std::function<void()> closed) { closed_ = std::move(closed); }
    // The show command Windows started the program with, for its first
    // showing: a command that minimizes starts it in the tray, and
    // SW_SHOWMAXIMIZED shows it maximized.
    void setShowCommand(int showCommand) { minimizeToTray_->setShowCommand(showCommand); }

    // The controls, found by their form names; for tests.
    HWND control(std::string_view name) const { return controls_.handle(name); }
    const FormControls& controls() const { return controls_; }
    FormControls& controls() { return controls_; }
    TTrayIcon& TrayIcon1() const { return *trayIcon_; }
    // The web link, which it makes itself.
    const LinkLabel& web() const { return *web_; }

    // core::FormView on the child windows.
    bool checked(std::string_view control) const override;
    void setChecked(std::string_view control, bool checked) override;
    int value(std::string_view control) const override;
    void setValue(std::string_view control, int value) override;
    std::string text(std::string_view control) const override;
    void setText(std::string_view control, const std::string& text) override;
    void setEnabled(std::string_view control, bool enabled) override;
    bool timerEnabled(std::string_view timer) const override;
    void setTimerEnabled(std::string_view timer, bool enabled) override;
    void setTrayHint(const std::string& text) override;
    int Left() const override;
    int Top() const override;
    void setLeft(int left) override;
    void setTop(int top) override;
    core::WindowHandle Handle() const override;

    // frontend::MainWindowView.
    void setFontColor(std::string_view control, form::TColor colour) override;
    void CloseWindow() override;
    // A second start of the session (platform::SecondStartMessage()), while
    // the window is shown: it comes to the foreground, or the dialog or box
    // that waits on it.
    void BringToFront() override;
    void ShowErrorBox() override;
    void ShowException(const std::exception& error) override;

private:
    class TrayCommands;
    template <typename Owner>
    friend LRESULT CALLBACK ObjectWindowProcedure(HWND, UINT, WPARAM, LPARAM);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    void command(HWND control, WORD code);
    // Windows ends the session: the program ends without the close.
    void endSession();
    // frontend::WindowFrame: the frame's place while it is on the screen,
    // neither minimized nor maximized.
    std::optional<form::Point> normalFramePosition() const override;
    void moveFrame(form::Point position) override;
    void fitToDpi(int dpi, const RECT* suggested);

    core::Beeper& beeper_;
    frontend::MainWindowController controller_;
    HWND window_ = nullptr;
    FormControls controls_;
    std::unique_ptr<LinkLabel> web_;
    std::unique_ptr<TrayCommands> trayCommands_;
    std::unique_ptr<TTrayIcon> trayIcon_;
    // The control that had the focus, given back on activation; the first
    // in tab order when there is none.
    std::unique_ptr<KeptFocus> focus_;
    std::unique_ptr<MinimizeToTray> minimizeToTray_;
    std::function<void()> closed_;
    // Where the window stands in its normal state, kept while it is
    // minimized, maximized or hidden.
    frontend::WindowPosition position_;
};

}  // namespace zelvar::win32::ui
