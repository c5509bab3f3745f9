// The handlers of the main window on its controller, reached as the form
// wires the events of its controls and of its tray icon's menu: the
// buttons, the radio buttons, the timer, the links, the About box, the
// close and the end of the session.
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/format_cas.h"
#include "form/enabling.h"
#include "form/events.h"
#include "form/main_window_form.h"
#include "form/tray_icon_form.h"
#include "frontend/menu_entry_boxes.h"
#include "tests/frontend/main_window_fixture.h"
#include "tests/support/case_names.h"

namespace zelvar::frontend {
namespace {

// Drives the main window's controller by the names of controls, events and menu entries, and
// judges each handler by what it leaves in the recording view, the registry, the shell requests
// and the shared log. Settings are planted before the start because the load reads them, and the
// log is often cleared after the start so that only the event under test is in it. Boxes are
// played by callbacks that run while the controller is still inside the call that opened them. The
// helper here compares the view with one enabling rule, and looks only at the controls which that
// rule names.
void expectRule(const fakes::RecordingMainWindowView& view, form::EnablingRule rule) {
    for (const form::Enabling& entry : form::EnablingOf(rule)) {
        EXPECT_EQ(view.enabled(entry.control), entry.enabled) << entry.control;
    }
}

// The handlers run one after another on the same window, the closing one among them, so each must
// also cope with the state that those before it left.
TEST_F(MainWindowTest, EveryHandlerTheFormWiresIsOneOfTheWindowsHandlers) {
    plantSavedSettings();
    startAndShow();
    for (const form::EventHandler& wired : form::EventHandlersOf(form::Form1())) {
        EXPECT_NO_THROW(controller.Run(wired.handler)) << wired.handler;
    }
    for (const form::MenuItem& item : form::TrayIcon1().menu) {
        // A separator has no handler to run, so its entry is passed over here.
        if (!form::IsSeparator(item)) {
            EXPECT_NO_THROW(controller.Run(item.onClick)) << item.name;
        }
    }
    // A handler name the window does not know is an error of the program, reported by an exception
    // and not silently ignored.
    EXPECT_THROW(controller.Run("Button4Click"), std::logic_error);
}

struct WiredCase {
    const char* what;
    const char* control;
    form::Event event;
    // Whether its handler ran, from what it left.
    std::function<bool(const MainWindowTest&)> ran;
};

void PrintTo(const WiredCase& c, std::ostream* out) {
    *out << c.what;
}

class WiredEvent : public MainWindowTest, public ::testing::WithParamInterface<WiredCase> {};

TEST_P(WiredEvent, RunsItsHandler) {
    plantSavedSettings();
    // Set before the start so that the timer case has a known uptime: 3,723,000 ms are 3723
    // seconds.
    clock.tickCount = 3'723'000;
    startAndShow();
    // Only the log is emptied. The counters run on from the start-up, which is why the Show case
    // expects two directory reads: one at the start and one from its own event.
    log.clear();
    controller.Handle(GetParam().control, GetParam().event);
    EXPECT_TRUE(GetParam().ran(*this)) << ::testing::PrintToString(log.events());
}

const WiredCase kWired[] = {
    {"Aktivovat arms", "Button1", form::Event::Click,
     [](const MainWindowTest& t) { return t.controller.scheduleState().Aktivne; }},
    {"Koniec closes", "Button2", form::Event::Click,
     [](const MainWindowTest& t) { return t.closes == 1; }},
    {"the timer ticks", "Timer", form::Event::Timer,
     [](const MainWindowTest& t) { return t.view.text("cas") == core::FormatCas(3723); }},
    {"the flat button shows the About box", "SpeedButton1", form::Event::Click,
     [](const MainWindowTest& t) { return t.logged("AboutBox"); }},
    {"the link opens the web address", "web", form::Event::Click,
     [](const MainWindowTest& t) {
         const auto& requests = t.shell.requests;
         return requests.size() == 1 && requests[0].file == "https://www.example.sk/";
     }},
    {"the pointer on the link turns it black", "web", form::Event::MouseMove,
     [](const MainWindowTest& t) { return t.view.colour("web") == form::clBlack; }},
    {"a showing reads the system directory", "Form1", form::Event::Show,
     [](const MainWindowTest& t) { return t.directory.calls == 2; }},
};

INSTANTIATE_TEST_SUITE_P(Events, WiredEvent, ::testing::ValuesIn(kWired),
                         test_cases::NamedBy([](const WiredCase& c) {
                             return std::string(c.what);
                         }));

TEST_F(MainWindowTest, AnEventTheFormWiresToNothingChangesNothing) {
    plantSavedSettings();
    startAndShow();
    log.clear();
    // An event without a handler has to return quietly: an exception would fail the test just as a
    // log entry would.
    for (const char* control : {"Zvuk", "Label12", "GroupBox", "Stav"}) {
        controller.Handle(control, form::Event::Click);
        controller.Handle(control, form::Event::MouseMove);
    }
    EXPECT_TRUE(log.events().empty());
}

TEST_F(MainWindowTest, ARadioHandlerRunsWhenItsButtonBecomesSelectedAndOnlyThen) {
    plantSavedSettings();
    start();
    controller.Handle("Vyp2", form::Event::Select);
    EXPECT_TRUE(view.checked("Vyp2"));
    EXPECT_FALSE(view.checked("Vyp1"));
    expectRule(view, form::EnablingRule::Vyp2Click);
    // Chosen again while selected: no handler, so a control it would set
    // keeps what it has.
    view.setEnabled("hodina", true);
    controller.Handle("Vyp2", form::Event::Select);
    EXPECT_TRUE(view.enabled("hodina"));
    // A toolkit that has selected the button already when it tells of it.
    view.selectTimeOfDay();
    // The view has Vyp1 checked before the event arrives, yet the handler must run, while a
    // repeated Vyp2 above must not run it. The view's check mark alone therefore cannot tell
    // whether a selection is new.
    controller.Handle("Vyp1", form::Event::Select);
    expectRule(view, form::EnablingRule::Vyp1Click);
    EXPECT_FALSE(view.checked("Vyp2"));
}

TEST_F(MainWindowTest, ActivationLocksTheChoicesAndDeactivationGivesBackTheSelectedMode) {
    plantSavedSettings();
    start();
    controller.Handle("Vyp2", form::Event::Select);
    // One second of uptime against a target of two hours: the target is still ahead, so the
    // activation is accepted and not refused.
    clock.tickCount = 1000;
    view.putValue("PoHod", 2);
    controller.Handle("Button1", form::Event::Click);
    EXPECT_TRUE(controller.scheduleState().Aktivne);
    expectRule(view, form::EnablingRule::ZamkniVolby);
    EXPECT_TRUE(view.enabled("GroupBox2")) << "the selected mode's frame stays";
    EXPECT_FALSE(view.enabled("GroupBox1"));
    // The options stay usable while the schedule is armed; the lock is for the choice of mode and
    // time.
    for (const char* option : {"Zvuk", "Tray", "Enter", "Aktivovat"}) {
        EXPECT_TRUE(view.enabled(option)) << option;
    }
    EXPECT_TRUE(view.enabled("Label12"));
    EXPECT_TRUE(view.enabled("OKolko"));
    controller.Handle("Button3", form::Event::Click);
    EXPECT_FALSE(controller.scheduleState().Aktivne);
    // Vyp2 is still the selected mode, so deactivation has to bring back that mode's enabling and
    // not the state of the clock-time mode.
    expectRule(view, form::EnablingRule::Vyp2Click);
    EXPECT_EQ(view.text("Stav"), "Neaktívne");
}

TEST_F(MainWindowTest, EachRuleSetsItsListOfControlsAndNothingElse) {
    plantSavedSettings();
    start();
    const struct {
        const char* name;
        // Called through a member pointer, so the handler runs directly and the check for a newly
        // selected radio button does not come in between.
        void (MainWindowController::*handler)();
        form::EnablingRule rule;
    } cases[] = {
        {"Vyp1Click", &MainWindowController::Vyp1Click, form::EnablingRule::Vyp1Click},
        {"Vyp2Click", &MainWindowController::Vyp2Click, form::EnablingRule::Vyp2Click},
        {"ZamkniVolby", &MainWindowController::ZamkniVolby, form::EnablingRule::ZamkniVolby}};
    for (const auto& c : cases) {
        // One starting state would hide a wrong write that happens to equal it. From all enabled a
        // stray enable goes unseen, and from all disabled a stray disable does, so both are run.
        for (bool before : {true, false}) {
            SCOPED_TRACE(::testing::Message() << c.name << " from all " << before);
            for (const form::Control& control : view.form.controls) {
                view.setEnabled(control.name, before);
            }
            (controller.*c.handler)();
            for (const form::Control& control : view.form.controls) {
                // A control in the rule's list must have the listed value; one outside it gives no
                // value, so it must still have what it had before.
                EXPECT_EQ(view.enabled(control.name),
                          form::EnablingIn(c.rule, control.name).value_or(before))
                    << control.name;
            }
        }
    }
}

TEST_F(MainWindowTest, AnErrorOfAHandlerIsShownAndTheProgramGoesOn) {
    plantSavedSettings();
    startAndShow();
    // An armed schedule whose trigger tick cannot save.
    clock.setTime(22, 30, 0);
    controller.Handle("Button1", form::Event::Click);
    // Refused only after the arming, so that the failure falls into the trigger's save and not
    // into an earlier step.
    registry.refusedWrites = {"Vyp"};
    controller.Handle("Timer", form::Event::Timer);
    EXPECT_EQ(view.exceptions, std::vector<std::string>{"Failed to set data for 'Vyp'"});
    EXPECT_TRUE(shell.requests.empty()) << "the sequence ended at the save";
    // The timer is off once the tick has failed. The ticks below are handed to the controller
    // directly and do not depend on the view's timer.
    EXPECT_FALSE(view.timerEnabled("Timer"));
    // Past the target minute the ticks go on as ever.
    clock.setTime(22, 31, 0);
    clock.tickCount = 3'723'000;
    controller.Handle("Timer", form::Event::Timer);
    controller.Handle("Timer", form::Event::Timer);
    EXPECT_EQ(view.text("cas"), core::FormatCas(3723));
    // Still the one error from the trigger: neither of the later ticks tried the failed save
    // again.
    EXPECT_EQ(view.exceptions.size(), 1U);
}

TEST_F(MainWindowTest, TheWebLinkOpensItsAddressAndAnswersAFailureBelow35) {
    plantSavedSettings();
    startAndShow();
    struct Case {
        std::uintptr_t result;
        bool errorBox;
    };
    // The boundary lies between 34, which still shows the error box, and 35, which does not.
    const Case cases[] = {{0, true},  {2, true},   {32, true}, {33, true},
                          {34, true}, {35, false}, {42, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        // One controller serves all the cases, so the requests and the box count of the previous
        // case must go first.
        shell.requests.clear();
        shell.result = c.result;
        view.errorBoxes = 0;
        controller.Handle("web", form::Event::Click);
        // Stops the test before the first request is read from a list that may be empty. The
        // request goes out whatever its result will be.
        ASSERT_EQ(shell.requests.size(), 1U);
        EXPECT_EQ(shell.requests[0], (core::ShellRequest{.owner = 0,
                                                         .operation = "open",
                                                         .file = "https://www.example.sk/",
                                                         .parameters = "",
                                                         .directory = "",
                                                         .showCommand = core::SW_SHOWNORMAL}));
        EXPECT_EQ(view.errorBoxes, c.errorBox ? 1 : 0);
    }
}

TEST_F(MainWindowTest, TheLinkTurnsBlackUnderThePointerAndBlueOnlyOverTheBareWindow) {
    plantSavedSettings();
    startAndShow();
    EXPECT_EQ(view.colour("web"), form::clBlue);
    controller.Handle("web", form::Event::MouseMove);
    EXPECT_EQ(view.colour("web"), form::clBlack);
    // Straight onto another control: it stays black.
    controller.Handle("SpeedButton1", form::Event::MouseMove);
    controller.Handle("Label12", form::Event::MouseMove);
    EXPECT_EQ(view.colour("web"), form::clBlack);
    // Only a move over the form itself restores the blue; the link gets no event of its own when
    // the pointer leaves it.
    controller.Handle("Form1", form::Event::MouseMove);
    EXPECT_EQ(view.colour("web"), form::clBlue);
}

TEST_F(MainWindowTest, TheAboutBoxIsShownModallyAndAskedForAgainWhileOpenItIsReported) {
    plantSavedSettings();
    startAndShow();
    int shownInside = 0;
    // Runs inside the modal showing, so the menu choice reaches a controller whose About box call
    // has not returned yet.
    aboutView.whileShown = [&] {
        ++shownInside;
        // "O programe..." from the tray while the box is open.
        controller.MenuChosen("Oprograme1");
    };
    controller.Handle("SpeedButton1", form::Event::Click);
    // The second request ended in the error before a second showing began, otherwise this callback
    // would have run again.
    EXPECT_EQ(shownInside, 1);
    EXPECT_EQ(view.exceptions, std::vector<std::string>{"Cannot make a visible window modal"});
    EXPECT_FALSE(aboutView.shown);
}

TEST_F(MainWindowTest, AnEntryChosenAgainWhileItsBoxWaitsIsDropped) {
    plantSavedSettings();
    startAndShow();
    aboutView.whileShown = [&] { controller.MenuChosen("Oprograme1"); };
    int choicesInsideTheBox = 0;
    view.whileExceptionShown = [&] {
        // The box counts itself in while it waits, as each edition's box
        // does; a flood of the same choice meets it.
        const EntryBox waiting;
        // The limit ends the recursion if choices are not dropped, so that a failure shows as a
        // wrong count and not as an endless nesting of boxes.
        if (++choicesInsideTheBox <= 3) {
            controller.MenuChosen("Oprograme1");
        }
    };
    controller.Handle("SpeedButton1", form::Event::Click);
    EXPECT_EQ(choicesInsideTheBox, 1);
    EXPECT_EQ(view.exceptions, std::vector<std::string>{"Cannot make a visible window modal"});
}

TEST_F(MainWindowTest, EachMenuEntryRunsItsHandlerAlsoWithItsButtonDisabledAndTheWindowHidden) {
    plantSavedSettings();
    // With Tray saved as 1 the first showing leaves the window hidden, which the menu entries must
    // not change.
    registry.plantString("Tray", "1");
    startAndShow();
    ASSERT_EQ(view.place, "hidden");
    view.setEnabled("Button1", false);
    controller.MenuChosen("Aktivova1");
    EXPECT_TRUE(controller.scheduleState().Aktivne);
    controller.MenuChosen("Aktivova1");
    EXPECT_TRUE(controller.scheduleState().Aktivne) << "again, with its button disabled";
    controller.MenuChosen("Deaktivova1");
    EXPECT_FALSE(controller.scheduleState().Aktivne);
    controller.MenuChosen("Deaktivova1");
    EXPECT_FALSE(controller.scheduleState().Aktivne) << "again, while inactive";
    log.clear();
    controller.MenuChosen("Oprograme1");
    EXPECT_EQ(log.events(), std::vector<std::string>{"AboutBox"}) << "the box alone";
    EXPECT_EQ(view.place, "hidden");
    log.clear();
    for (const char* separator : {"N1", "N2", "N3"}) {
        controller.MenuChosen(separator);
    }
    EXPECT_TRUE(log.events().empty()) << "a separator runs nothing";
    controller.MenuChosen("Koniec1");
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(registry.text("X"), "100") << "the position it was loaded with";
    EXPECT_EQ(registry.text("Y"), "80");
}

TEST_F(MainWindowTest, RestoreDoesNothingAtAllWhileTheWindowIsShown) {
    plantSavedSettings();
    startAndShow();
    // A showing would read the system directory again, so an unchanged count proves that no
    // showing took place, even one that logs nothing.
    const int directoryReads = directory.calls;
    log.clear();
    controller.Handle("TrayIcon1", form::Event::DblClick);
    controller.MenuChosen("Obnovi1");
    EXPECT_TRUE(log.events().empty()) << "not even brought to the front";
    EXPECT_EQ(directory.calls, directoryReads);
}

TEST_F(MainWindowTest, EveryCloseSavesWhatTheWindowHoldsAndEndsTheProgramOnce) {
    plantSavedSettings();
    startAndShow();
    // Changed in the window only, after the load. The values can reach the registry only if the
    // close reads them from the view.
    view.putChecked("Zvuk", true);
    view.putValue("Minuta", 45);
    view.left = 140;
    controller.Handle("Button2", form::Event::Click);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(controller.wasClosed());
    EXPECT_EQ(registry.text("Zvuk"), "1");
    EXPECT_EQ(registry.text("Minuta"), "45");
    EXPECT_EQ(registry.text("X"), "140");
    // A close that comes after it, from the tray or the window system,
    // saves nothing more.
    log.clear();
    // The fixture counts a close only when the controller agrees to it, so a count that stays at 1
    // means that the controller now declines.
    view.CloseWindow();
    controller.MenuChosen("Koniec1");
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(logged("WriteString Vyp 1"));
}

TEST_F(MainWindowTest, AFailingSaveIsShownAndKeepsTheWindowOpenUntilASaveGoesThrough) {
    plantSavedSettings();
    startAndShow();
    registry.refusedWrites = {"Vyp"};
    view.CloseWindow();
    EXPECT_EQ(view.exceptions, std::vector<std::string>{"Failed to set data for 'Vyp'"});
    EXPECT_EQ(closes, 0);
    // A failed save must not mark the controller as closed, or the second attempt below would be
    // turned away like any close after the end.
    EXPECT_FALSE(controller.wasClosed());
    EXPECT_EQ(view.place, "shown");
    registry.refusedWrites.clear();
    view.CloseWindow();
    EXPECT_EQ(closes, 1);
}

TEST_F(MainWindowTest, TheEndOfTheSessionEndsTheProgramWithoutTheClose) {
    plantSavedSettings();
    startAndShow();
    log.clear();
    controller.EndSession();
    EXPECT_TRUE(controller.wasClosed());
    // The window's close still asks the controller, which declines because the session's end has
    // already closed it; so the count stays 0 and nothing is written.
    view.CloseWindow();
    EXPECT_EQ(closes, 0);
    for (const std::string& event : log.events()) {
        EXPECT_FALSE(event.starts_with("WriteString")) << event << ": nothing saved";
    }
}

}  // namespace
}  // namespace zelvar::frontend
