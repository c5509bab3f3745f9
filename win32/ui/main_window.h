#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/beeper.h"
#include "core/clock.h"
#include "core/confirmation_dialog.h"
#include "core/form_view.h"
#include "core/message_box.h"
#include "core/mode_rules.h"
#include "core/scheduler.h"
#include "core/second_start.h"
#include "core/shell.h"
#include "core/system_directory.h"
#include "settings/desktop.h"
#include "settings/load_actions.h"
#include "settings/registry.h"
#include "settings/settings_store.h"
#include "win32/ui/form_controls.h"
#include "win32/ui/link_label.h"
#include "win32/ui/minimize_to_tray.h"
#include "win32/ui/tray_icon.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32::ui {

// What the main window works with besides its own controls and the
// confirmation dialog: the platform, or a test's fakes.
struct TForm1Parts {
    core::Clock& clock;
    core::Beeper& beeper;
    core::MessageBox& messageBox;
    core::Shell& shell;
    core::SystemDirectory& systemDirectory;
    const settings::Desktop& desktop;
    settings::RegistryFactory& registry;
    // Told the window's handle as soon as it exists, before the settings
    // load: the plain message box is modal to it from then on.
    std::function<void(core::WindowHandle)> created{};
};

// The main window, TForm1 (the window class of that name). Its controls are
// the schedule's variables: the mode, the targets and the options live
// nowhere else, and the schedule and the settings store read and write them
// through the two window seams.
//
// The window is made hidden, from its form (form::Form1()): caption "Zelvar",
// a client area of 446 x 307 at 96 dpi scaled to its monitor's DPI, a fixed
// border with the system menu, minimize and close. Its one-second Timer ticks
// from the creation, shown or hidden, its icon enters the tray, and the
// settings are loaded (FormCreate) before the constructor returns, the system
// directory read before them; an error of the load is shown and the window
// is made all the same. Minimizing it
// hides it into the tray while the icon is shown there.
//
// It is run as a dialog is: the message loop hands its messages to
// IsDialogMessageW (Tab, the arrows of the radio buttons, Enter and Space on
// the focused button; there is no default button). Every message it handles
// runs guarded: an error ends the handler and is shown.
class TForm1 : public core::FormView,
               public core::ModeRules,
               public settings::LoadActions,
               public core::SecondStartWindow {
public:
    static constexpr wchar_t kClassName[] = L"TForm1";

    // The confirmation dialog is made after the main window: see
    // core::DeferredConfirmationDialog.
    TForm1(TForm1Parts parts, core::ConfirmationDialog& confirmation);
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    HWND handle() const { return window_; }

    // The handlers of the window. They are called by its controls and may be
    // called directly from elsewhere (the tray menu calls Button1Click,
    // Button3Click, Button2Click and Oprograme1Click), in any state and also
    // from inside a modal dialog's message loop. Those that may throw are
    // run guarded by whoever calls them from a message.
    void Button2Click();
    void TimerTimer();
    void FormCreate();
    void Button1Click() override;
    void Button3Click();
    void Vyp1Click() override;
    void Vyp2Click() override;
    // Saves the settings; may throw, which abandons the close.
    void FormClose();
    void Oprograme1Click();
    void FormShow();
    void webClick();
    void webMouseMove();
    void FormMouseMove();
    void SpeedButton1Click();
    // Restore from the tray: only while the program is minimized.
    void TrayIcon1DblClick();
    void Obnovi1Click() override;

    // The enabling of an armed schedule: the mode and the targets are locked.
    void ZamkniVolby() override;

    // The About box, made after the main window: shows it modally.
    void setAboutBox(std::function<void()> showModal) { aboutBox_ = std::move(showModal); }
    // What a close does once the settings are saved: ends the program.
    void setClosedHandler(std::function<void()> closed) { closed_ = std::move(closed); }

    // Reads the system directory into WinDir, as at start-up.
    void ReadWinDir();
    const std::array<char, 256>& WinDir() const { return scheduler_.WinDir(); }
    const core::ScheduleState& scheduleState() const { return scheduler_.state(); }

    // Whether the window has been closed, which ends the program.
    bool wasClosed() const { return wasClosed_; }
    // Whether the program is minimized: hidden in the tray, minimized on the
    // taskbar, or not shown yet after a start in the tray.
    bool startsMinimized() const override;
    // A second start of the session (platform::SecondStartMessage()), while
    // the window is shown: it comes to the foreground, or the dialog or box
    // that waits on it.
    void bringToFront() override;
    // The first showing at start-up with the show command Windows started
    // the program with: the window, or after a start in the tray (or a
    // command that minimizes) only the icon, minimized on the taskbar where
    // the icon is not in the tray.
    void showAtStart(int showCommand);

    // The controls, found by their form names; for the handlers and tests.
    HWND control(std::string_view name) const { return controls_.handle(name); }
    const FormControls& controls() const { return controls_; }
    FormControls& controls() { return controls_; }
    TTrayIcon& TrayIcon1() const { return *trayIcon_; }

    // core::FormView on the real controls.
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

    // settings::LoadActions.
    void select(std::string_view radio) override;
    void setAktivne(bool active) override;
    void setMinimized() override;

    // The web link, which it makes itself.
    const LinkLabel& web() const { return *web_; }

private:
    class TrayCommands;
    template <typename Owner>
    friend LRESULT CALLBACK ObjectWindowProcedure(HWND, UINT, WPARAM, LPARAM);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    void command(HWND control, WORD code);
    // Every way of closing the window: saves, hides it and ends the program.
    void close();
    // Windows ends the session: the program ends without the close.
    void endSession();
    // The radio button becomes selected: its handler runs when it was not.
    void activate(bool active);
    // The focus back on a control of the window: the one that has just had
    // it (previous), or had it when the window went inactive, or the first
    // in tab order.
    void focusControl(HWND previous = nullptr);
    HWND firstInTabOrder() const;
    // Where the window stands: on the screen while it is there in its
    // normal state, else where it will come back to.
    POINT position() const;
    void keepNormalPosition();
    void moveToNormalPosition();
    void fitToDpi(int dpi, const RECT* suggested);
    // The layout's client size at the DPI; at the suggested place, if any.
    void setClientSize(int dpi, const RECT* suggested);
    void addTooltips();

    core::Beeper& beeper_;
    core::Shell& shell_;
    core::SystemDirectory& systemDirectory_;
    settings::SettingsStore store_;
    core::Scheduler scheduler_;
    HWND window_ = nullptr;
    FormControls controls_;
    std::unique_ptr<LinkLabel> web_;
    std::unique_ptr<TrayCommands> trayCommands_;
    std::unique_ptr<TTrayIcon> trayIcon_;
    std::unique_ptr<MinimizeToTray> minimizeToTray_;
    HWND tooltips_ = nullptr;
    std::function<void()> aboutBox_;
    std::function<void()> closed_;
    // Where the window stands in its normal state, kept while it is
    // minimized, maximized or hidden.
    POINT normalPosition_{};
    // The control that had the focus when the window went inactive.
    HWND lastFocus_ = nullptr;
    bool wasClosed_ = false;
    // A close asked for while the settings were being loaded.
    bool closeAfterLoad_ = false;
    // Until the first showing, a second start is answered at once and
    // handled then, once the window and what it works with are made.
    bool shownAtStart_ = false;
    bool secondStartWaiting_ = false;
};

}  // namespace zelvar::win32::ui
