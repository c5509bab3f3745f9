#pragma once

#include <array>
#include <functional>
#include <map>
#include <string_view>

#include "core/beeper.h"
#include "core/clock.h"
#include "core/deferred_confirmation_dialog.h"
#include "core/message_box.h"
#include "core/mode_rules.h"
#include "core/scheduler.h"
#include "core/shell.h"
#include "core/system_directory.h"
#include "form/events.h"
#include "form/maker_text.h"
#include "frontend/about_box_controller.h"
#include "frontend/labels_when_shown.h"
#include "frontend/main_window_view.h"
#include "frontend/minimize_to_tray.h"
#include "settings/desktop.h"
#include "settings/load_actions.h"
#include "settings/registry.h"
#include "settings/settings_store.h"

namespace zelvar::frontend {

// The platform's parts that the program's logic works with, or a test's
// fakes; each edition's parts of its windows begin with them. They must
// outlive what is given them.
struct PlatformParts {
    core::Clock& clock;
    core::Beeper& beeper;
    core::MessageBox& messageBox;
    core::Shell& shell;
    core::SystemDirectory& systemDirectory;
    const settings::Desktop& desktop;
    settings::RegistryFactory& registry;
};

// What the main window's controller works with besides the window.
struct MainWindowParts : PlatformParts {
    // The maker's data of the build: the web link's address.
    form::MakerData maker{};
    // Whether the display server tells the program of a minimize.
    TrayPlacement::MinimizeReports minimizeReports = TrayPlacement::MinimizeReports::Told;
};

// The main window TForm1 above its toolkit, the same in both editions. It
// owns the schedule and the settings store, runs every handler of the window
// and of its tray icon's menu, keeps the close rule, the minimize into the
// tray and the answer to a second start, and drives the start-up of the
// window. The edition's window (a MainWindowView) builds the controls from
// the form, forwards their events here (Handle, MenuChosen, Closing and the
// window system's reports) and carries out what it is told.
//
// The window's controls are the schedule's variables: the mode, the targets
// and the options live nowhere else. The handlers may be run in any state,
// also from inside a modal dialog's event loop; the tray menu's entries run
// the buttons' handlers, also while a button is disabled or the window
// hidden.
class MainWindowController : public core::ModeRules, public settings::LoadActions {
public:
    // Asks nothing of the view yet: the window makes its controls after it.
    MainWindowController(MainWindowView& view, MainWindowParts parts);
    MainWindowController(const MainWindowController&) = delete;
    MainWindowController& operator=(const MainWindowController&) = delete;

    // --- Start-up, in this order ---------------------------------------

    // The window has been made hidden, with its controls, its Timer ticking
    // and its icon in the tray: reads the system directory (the load may
    // wait in a box, inside which an armed schedule may reach its power-off,
    // whose command is built from it), then loads the settings (FormCreate;
    // an error of the load ends the load, not the making of the window),
    // and then makes the save and the close that the tray asked for while
    // the load waited.
    void Created();
    // The About box and the confirmation, made after the window: the
    // schedule's shutdown counts as cancelled before the confirmation exists.
    void attachDialogs(AboutBoxController& aboutBox, core::ConfirmationDialog& confirmation);
    // The first showing, before the first message of the loop: the window,
    // or after a start in the tray (or when the system asked the program to
    // start minimized) only the icon, minimized on the taskbar where no tray
    // is there.
    void ShowAtStart(bool minimizedBySystem = false);
    // A second start of the session handed over to this one: the window
    // comes back as "Obnoviť" brings it, and a window that is shown comes to
    // the front. Until the first showing it waits for it.
    void SecondStart();

    // --- Events from the window -----------------------------------------

    // An event of the window or of one of its controls: the handler the form
    // wires it to runs (form/events.h); an error ends the handler and is
    // shown, and the program goes on. A radio button's Select runs its
    // handler only when it was not selected.
    void Handle(std::string_view control, form::Event event);
    // An entry of the tray icon's menu chosen (form/tray_icon_form.h), after
    // the menu has closed.
    void MenuChosen(std::string_view item);
    // Every way of closing the window comes here: answers whether it closes.
    // A close that comes while the settings are still being loaded waits
    // for the end of the load (its save would write the layout's state over
    // the values the load has not read yet); a save that fails is shown
    // and keeps the window open. A window that has closed does not close
    // again.
    bool Closing();
    // The session ends: the program ends without the close, and saves
    // nothing (the shutdown sequence saved before it asked for the
    // power-off).
    void EndSession();

    // The window came on the screen (shown and not minimized) or went out
    // of sight, as the window system tells it: the labels' texts written
    // meanwhile wait for the window's showing (LabelsWhenShown).
    void windowOnScreen(bool onScreen) { labels_.setOnScreen(onScreen); }

    // The minimize into the tray, which the window's carrier of it attaches
    // itself to and reports the window's state to.
    MinimizeToTray& minimizeToTray() { return minimize_; }

    // --- The handlers of TForm1 -----------------------------------------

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
    void Obnovi1Click();
    // The enabling of an armed schedule: the mode and the targets are locked.
    void ZamkniVolby() override;

    // Runs the handler of that name; std::logic_error for one TForm1 lacks.
    void Run(std::string_view handler);

    // settings::LoadActions: the load selects the mode as a click would.
    void select(std::string_view radio) override;
    void setAktivne(bool active) override;
    void setMinimized() override;

    // --- State ----------------------------------------------------------

    // Reads the system directory into WinDir.
    void ReadWinDir();
    const std::array<char, 256>& WinDir() const { return scheduler_.WinDir(); }
    const core::ScheduleState& scheduleState() const { return scheduler_.state(); }
    // Whether the window has been closed, which ends the program.
    bool wasClosed() const { return closed_; }
    // Whether the program is minimized: hidden in the tray, minimized on the
    // taskbar, or not shown yet after a start in the tray.
    bool isMinimized() const { return minimize_.isMinimized(); }

private:
    // Runs a step; an error it raises is shown. Answers whether it ran to
    // its end.
    bool guarded(const std::function<void()>& step);
    void runHandlerOf(std::string_view control, form::Event event);
    void apply(form::EnablingRule rule);
    // The radio button becomes its group's selected one; false when it was
    // already.
    bool choose(std::string_view radio);

    MainWindowView& view_;
    core::Shell& shell_;
    core::SystemDirectory& systemDirectory_;
    form::MakerData maker_;
    // The window as the schedule and the settings write it.
    LabelsWhenShown labels_;
    // Stands in for the confirmation, made after the window.
    core::DeferredConfirmationDialog confirmation_;
    settings::SettingsStore store_;
    core::Scheduler scheduler_;
    MinimizeToTray minimize_;
    AboutBoxController* aboutBox_ = nullptr;
    // The selected radio button of each group, by the group's parent, as
    // the program last knew it: a toolkit may have selected the button
    // already when it tells of the click.
    std::map<std::string_view, std::string_view> selected_;
    bool closed_ = false;
    // A close asked for while the settings were being loaded.
    bool closeAfterLoad_ = false;
    bool shownAtStart_ = false;
    bool secondStartWaiting_ = false;
};

}  // namespace zelvar::frontend
