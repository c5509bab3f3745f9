#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/beeper.h"
#include "core/clock.h"
#include "core/confirmation_dialog.h"
#include "core/message_box.h"
#include "core/schedule_window.h"
#include "core/scheduler.h"
#include "core/second_start.h"
#include "core/shell.h"
#include "core/system_directory.h"
#include "settings/desktop.h"
#include "settings/registry.h"
#include "settings/settings_store.h"
#include "settings/settings_window.h"
#include "win32/ui/form_controls.h"
#include "win32/ui/kept_focus.h"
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
class TForm1 : public core::ScheduleWindow,
               public settings::SettingsWindow,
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

    // core::ScheduleWindow and settings::SettingsWindow, on the real controls.
    bool Vyp1Checked() const override;
    bool Vyp2Checked() const override;
    int hodinaValue() const override;
    int MinutaValue() const override;
    int PoHodValue() const override;
    int PoMinValue() const override;
    bool ZvukChecked() const override;
    bool EnterChecked() const override;
    void setCasCaption(const std::string& text) override;
    void setOKolkoCaption(const std::string& text) override;
    std::string OKolkoCaption() const override;
    void setTrayHint(const std::string& text) override;
    void setStavText(const std::string& text) override;
    void setButton1Enabled(bool enabled) override;
    void setButton3Enabled(bool enabled) override;
    void setLabel12Enabled(bool enabled) override;
    void setOKolkoEnabled(bool enabled) override;
    void setTimerEnabled(bool enabled) override;
    core::WindowHandle Handle() const override;

    void selectVyp1() override;
    void selectVyp2() override;
    void setControlEnabled(settings::Control control, bool enabled) override;
    void setSpinValue(settings::Spin spin, int value) override;
    int spinValue(settings::Spin spin) const override;
    void setOptionChecked(settings::Option option, bool checked) override;
    bool optionChecked(settings::Option option) const override;
    void setMinimized() override;
    int Left() const override;
    int Top() const override;
    void setLeft(int left) override;
    void setTop(int top) override;
    void setAktivne(bool active) override;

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
    void select(std::string_view radio);
    // Where the window stands: on the screen while it is there in its
    // normal state, else where it will come back to.
    POINT position() const;
    void keepNormalPosition();
    void moveToNormalPosition();
    void fitToDpi(int dpi, const RECT* suggested);
    // The layout's client size at the DPI; at the suggested place, if any.
    void setClientSize(int dpi, const RECT* suggested);
    std::string_view spinName(settings::Spin spin) const;
    std::string_view optionName(settings::Option option) const;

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
    // The control that had the focus, given back on activation; the first
    // in tab order when there is none.
    std::unique_ptr<KeptFocus> focus_;
    std::unique_ptr<MinimizeToTray> minimizeToTray_;
    std::function<void()> aboutBox_;
    std::function<void()> closed_;
    // Where the window stands in its normal state, kept while it is
    // minimized, maximized or hidden.
    POINT normalPosition_{};
    bool wasClosed_ = false;
    // A close asked for while the settings were being loaded.
    bool closeAfterLoad_ = false;
    // Until the first showing, a second start is answered at once and
    // handled then, once the window and what it works with are made.
    bool shownAtStart_ = false;
    bool secondStartWaiting_ = false;
};

}  // namespace zelvar::win32::ui
