// The start-up of the main window on its controller: the load with what it
// finds, its errors, the boxes it may wait in, the first showing, the start
// in the tray and a second start of the session.
#include <string>
#include <vector>

#include "form/enabling.h"
#include "settings/registry_value.h"
#include "tests/frontend/main_window_fixture.h"

namespace zelvar::frontend {
namespace {

// Plays the start-up of the main window in its order: settings are planted, the controller loads
// them, and the first showing decides between the window and the tray. Several tests build further
// controllers over windows of their own, while the log, the clock, the shell and the registry stay
// shared, so what one round leaves there must be reset for the next. Boxes raised by the load are
// played by callbacks, which run in the middle of it and see a half-loaded window. The helper
// checks only the controls that a rule names.
void expectRule(const fakes::RecordingMainWindowView& view, form::EnablingRule rule) {
    for (const form::Enabling& entry : form::EnablingOf(rule)) {
        EXPECT_EQ(view.enabled(entry.control), entry.enabled) << entry.control;
    }
}

TEST_F(MainWindowTest, AFirstRunWritesEveryValueAndShowsTheClockTimeModeInactive) {
    // Set before the load, so that the expected position, 285 and 227, rests on a known screen
    // size.
    desktop.size = {1024, 768};
    start();
    // The first element spells out the pair type, and the bare braces after it take their type
    // from it.
    for (const auto& [name, value] : {std::pair{"Vyp", "1"},
                                      {"Hodina", "0"},
                                      {"Minuta", "0"},
                                      {"PoHod", "0"},
                                      {"PoMin", "0"},
                                      {"Zvuk", "0"},
                                      {"Tray", "0"},
                                      {"Enter", "0"},
                                      {"Aktivovat", "0"},
                                      {"X", "285"},
                                      {"Y", "227"}}) {
        EXPECT_EQ(registry.text(name), value) << name;
    }
    // Eleven is the length of the list above, so the count catches a value written beyond it.
    EXPECT_EQ(registry.valueCount(), 11U);
    EXPECT_TRUE(view.checked("Vyp1"));
    expectRule(view, form::EnablingRule::Vyp1Click);
    EXPECT_FALSE(view.enabled("Label12"));
    EXPECT_FALSE(view.enabled("OKolko"));
    // Both buttons are usable after an inactive load; an armed one leaves Button1 disabled and
    // only Button3 enabled.
    EXPECT_TRUE(view.enabled("Button1"));
    EXPECT_TRUE(view.enabled("Button3"));
    EXPECT_EQ(view.text("Stav"), "Neaktívne");
    EXPECT_FALSE(controller.scheduleState().Aktivne);
    EXPECT_EQ(view.Left(), 285);
    EXPECT_EQ(view.Top(), 227);
    EXPECT_TRUE(view.exceptions.empty());
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_FALSE(controller.isMinimized());
}

TEST_F(MainWindowTest, TheSavedModeRunsItsHandlerAndAnArmedStartLocksTheChoices) {
    plantSavedSettings();
    registry.plantString("Vyp", "2");
    registry.plantString("PoHod", "150");
    start();
    EXPECT_TRUE(view.checked("Vyp2"));
    EXPECT_FALSE(view.checked("Vyp1"));
    expectRule(view, form::EnablingRule::Vyp2Click);
    // The saved 150 is above what the field takes and ends up as 99; it is not an error of the
    // load.
    EXPECT_EQ(view.value("PoHod"), 99);

    // A second controller with a window of its own, so that nothing the first start enabled or
    // checked can pass for the result of the armed one.
    fakes::RecordingMainWindowView armedView(log);
    MainWindowController armed(armedView,
                               {{clock, beeper, messages, shell, directory, desktop, registry}});
    registry.plantString("Vyp", "1");
    registry.plantString("Aktivovat", "1");
    armed.Created();
    EXPECT_TRUE(armed.scheduleState().Aktivne);
    EXPECT_TRUE(armedView.checked("Aktivovat"));
    expectRule(armedView, form::EnablingRule::ZamkniVolby);
    EXPECT_FALSE(armedView.enabled("Button1"));
    EXPECT_TRUE(armedView.enabled("Button3"));
    EXPECT_EQ(armedView.text("Stav"), "Aktívne");
}

// The load may wait in a box (the refusal of an armed uptime start), inside
// which the timer ticks and the schedule may reach its power-off: its
// command is built from the system directory, read before the load.
TEST_F(MainWindowTest, TheSystemDirectoryIsReadBeforeTheLoad) {
    plantSavedSettings();
    registry.plantString("Vyp", "2");
    registry.plantString("PoHod", "1");
    registry.plantString("Aktivovat", "1");
    // Two hours of uptime against a target of one hour: the target has passed, so the armed start
    // is refused in a message box.
    clock.tickCount = 2 * 3'600'000;
    std::string directoryDuringTheBox;
    // Must be set before the start, as the box opens inside it. The directory is taken down at
    // that moment because a look after the start could not tell when it was read.
    messages.whileOpen = [&] { directoryDuringTheBox = controller.WinDir().data(); };
    start();
    ASSERT_EQ(messages.messages.size(), 1U) << "the refusal, while the window is made";
    EXPECT_EQ(directoryDuringTheBox, "C:\\SYSTEM");
    EXPECT_EQ(directory.lastSize, 255U);
    EXPECT_FALSE(controller.scheduleState().Aktivne);
    // The refusal leaves the saved option checked although the schedule is not active, so the
    // check mark does not tell whether it is armed.
    EXPECT_TRUE(view.checked("Aktivovat"));
    EXPECT_TRUE(view.enabled("Button1"));
    EXPECT_FALSE(view.enabled("Button3"));
    EXPECT_EQ(view.place, "hidden") << "no window before the first showing";
}

TEST_F(MainWindowTest, AnErrorOfTheLoadIsShownAndTheWindowKeepsWhatWasReadAndTheLayout) {
    plantSavedSettings();
    // The trailing space makes the text an invalid number, and the conversion refuses it instead
    // of trimming it.
    registry.plantString("Hodina", "7 ");
    registry.plantString("Zvuk", "1");
    registry.plantString("Aktivovat", "1");
    start();
    EXPECT_EQ(view.exceptions, std::vector<std::string>{"'7 ' is not a valid integer value"});
    EXPECT_TRUE(view.checked("Vyp1"));
    EXPECT_EQ(view.value("hodina"), 0);
    EXPECT_EQ(view.value("Minuta"), 0);
    // Zvuk and Aktivovat were both planted as 1. That they stay unchecked shows that the load
    // stopped at the bad hour and read nothing after it.
    EXPECT_FALSE(view.checked("Zvuk"));
    EXPECT_FALSE(view.checked("Aktivovat"));
    EXPECT_FALSE(controller.scheduleState().Aktivne);
    // The layout's enabling, as no handler ran.
    EXPECT_TRUE(view.enabled("Label12"));
    EXPECT_TRUE(view.enabled("Button3"));
    EXPECT_FALSE(view.enabled("GroupBox2"));
    // The saved position was never reached, so the window keeps the one from its layout.
    EXPECT_EQ(view.Left(), 193);
    EXPECT_EQ(view.Top(), 107);
    // The error ends the load but not the timer, so the window goes on ticking with what it has.
    EXPECT_TRUE(view.timerEnabled("Timer"));
}

// An armed start whose load ends in a box: the box waits for someone who may
// not be there, the timer ticks inside it, and the power-off that comes at
// its time is the whole command, from the system directory.
TEST_F(MainWindowTest, AnArmedStartBehindABoxOfTheLoadPowersOffAtItsTime) {
    // X fails by its type and Y by its size: 99999999999 is beyond the 2147483647 of a 32-bit
    // integer. The length is given with the bytes of X because a plain literal would end at its
    // first zero.
    const struct {
        const char* name;
        settings::RegistryValue value;
        const char* shown;
    } boxesOfTheLoad[] = {
        {"X", {settings::REG_DWORD, std::string("\x28\0\0\0", 4)}, "Invalid data type for 'X'"},
        {"Y", settings::stringValue("99999999999"), "'99999999999' is not a valid integer value"},
    };
    for (const auto& bad : boxesOfTheLoad) {
        SCOPED_TRACE(bad.name);
        fakes::RecordingMainWindowView window(log);
        MainWindowController armed(
            window, {{clock, beeper, messages, shell, directory, desktop, registry}});
        // Planted again in each round, because the second round needs a good X in place of the bad
        // one from the first.
        plantSavedSettings();
        registry.plantString("Aktivovat", "1");
        registry.plant(bad.name, bad.value);
        // Two seconds before the target, so the schedule is armed by the load and comes due only
        // when the callback moves the clock to 22:30:00.
        clock.setTime(22, 29, 58);
        shell.requests.clear();
        // The tick is handled while the load is still waiting in its box. It can trigger only
        // because the schedule was armed before the position was read.
        window.whileExceptionShown = [&] {
            clock.setTime(22, 30, 0);
            armed.Handle("Timer", form::Event::Timer);
        };
        armed.Created();
        EXPECT_EQ(window.exceptions, std::vector<std::string>{bad.shown});
        ASSERT_EQ(shell.requests.size(), 1U) << "the power-off, while the box waits";
        EXPECT_EQ(shell.requests[0].file, "C:\\SYSTEM\\RUNDLL32.EXE");
        EXPECT_EQ(shell.requests[0].parameters, "user.exe,exitwindows");
        EXPECT_EQ(shell.requests[0].directory, "C:\\SYSTEM");
        // The power-off names the window as its owner, unlike the web link, whose request has the
        // owner 0.
        EXPECT_EQ(shell.requests[0].owner, window.handle);
    }
}

// An armed uptime start past its target: the refusal waits inside the load,
// before the position is read, and the tray's "Koniec" is chosen meanwhile.
class KoniecDuringTheLoad : public MainWindowTest {
protected:
    void SetUp() override {
        plantSavedSettings();
        registry.plantString("Vyp", "2");
        registry.plantString("PoHod", "1");
        registry.plantString("Aktivovat", "1");
        // A position unlike the layout's. If the close saved at once, from inside the box, the
        // layout's position would overwrite these two values.
        registry.plantString("X", "-500");
        registry.plantString("Y", "2000");
        clock.tickCount = 2 * 3'600'000;
        messages.whileOpen = [this] {
            controller.MenuChosen("Koniec1");
            // Counted inside the callback, since the writes of the later close would otherwise be
            // mixed with any made too early.
            writesDuringTheBox = std::count_if(
                log.events().begin(), log.events().end(),
                [](const std::string& event) { return event.starts_with("WriteString"); });
            closedDuringTheBox = controller.wasClosed();
        };
    }

    // Both members start with values that the first test rejects, so a box that never opened
    // cannot pass for one without writes or a close.
    std::ptrdiff_t writesDuringTheBox = -1;
    bool closedDuringTheBox = true;
};

TEST_F(KoniecDuringTheLoad, ClosesOnceTheLoadHasReadEveryValue) {
    start();
    ASSERT_EQ(messages.messages.size(), 1U);
    EXPECT_EQ(writesDuringTheBox, 0);
    EXPECT_FALSE(closedDuringTheBox);
    // The choice was kept while the box waited and carried out before the start returned, without
    // being chosen again.
    EXPECT_TRUE(controller.wasClosed());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(registry.text("X"), "-500");
    EXPECT_EQ(registry.text("Y"), "2000");
    EXPECT_EQ(registry.text("Vyp"), "2");
    EXPECT_EQ(registry.text("Aktivovat"), "1");
    EXPECT_TRUE(view.exceptions.empty());
}

TEST_F(KoniecDuringTheLoad, WhoseSaveFailsAfterTheLoadLeavesTheWindowOpen) {
    // Only the deferred close writes Vyp, so the refusal hits that close and leaves the load
    // itself undisturbed.
    registry.refusedWrites = {"Vyp"};
    start();
    EXPECT_FALSE(controller.wasClosed());
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(view.exceptions, std::vector<std::string>{"Failed to set data for 'Vyp'"});
    EXPECT_EQ(registry.text("X"), "-500");
}

TEST_F(MainWindowTest, TheFirstShowingShowsTheWindowOrAfterAStartInTheTrayOnlyTheIcon) {
    struct Case {
        const char* what;
        const char* tray;
        bool minimizedBySystem;
        frontend::TrayPlacement::Icon icon;
        // The single log entry the showing must leave; an empty text stands for no entry at all.
        const char* shown;
        bool minimized;
    };
    using Icon = frontend::TrayPlacement::Icon;
    const Case cases[] = {
        {"an ordinary start", "0", false, Icon::Shown, "ShowWindow", false},
        {"an ordinary start without a tray", "0", false, Icon::Absent, "ShowWindow", false},
        {"a start in the tray", "1", false, Icon::Shown, "", true},
        {"a start in the tray whose icon is awaited", "1", false, Icon::Awaited, "", true},
        {"a start in the tray without a tray", "1", false, Icon::Absent, "ShowMinimized", true},
        {"a start the system asked to be minimized", "0", true, Icon::Shown, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new window and controller for each case, as the first showing is a step each
        // controller goes through once.
        fakes::RecordingMainWindowView window(log);
        MainWindowController starting(
            window, {{clock, beeper, messages, shell, directory, desktop, registry}});
        // The fixture attaches only its own window, so each controller built here needs this
        // before it is shown.
        starting.minimizeToTray().attach(window);
        window.icon = c.icon;
        plantSavedSettings();
        registry.plantString("Tray", c.tray);
        starting.Created();
        // Cleared after the load, so that the comparison sees the showing's calls alone.
        log.clear();
        starting.ShowAtStart(c.minimizedBySystem);
        EXPECT_EQ(log.events(), c.shown[0] == '\0' ? std::vector<std::string>{}
                                                   : std::vector<std::string>{c.shown});
        EXPECT_EQ(starting.isMinimized(), c.minimized);
        // The directory is there for the power-off, shown or not.
        EXPECT_STREQ(starting.WinDir().data(), "C:\\SYSTEM");
    }
}

TEST_F(MainWindowTest, AfterAStartInTheTrayTheWindowComesBackOnceAsNeverShownThenAsEver) {
    plantSavedSettings();
    registry.plantString("Tray", "1");
    startAndShow();
    ASSERT_EQ(view.place, "hidden");
    log.clear();
    controller.Handle("TrayIcon1", form::Event::DblClick);
    // A window that started in the tray has never been on the screen, and its first return says so
    // to the view; the return at the end of this test no longer does.
    EXPECT_EQ(log.events(), std::vector<std::string>{"RestoreWindow never shown"});
    EXPECT_FALSE(controller.isMinimized());
    // From then on a minimize goes into the tray and comes back as ever.
    controller.minimizeToTray().minimizedByWindowSystem();
    // The minimize takes two steps, the window system's report and then its settling; only after
    // both is the window expected to be hidden.
    controller.minimizeToTray().settleMinimize(true);
    EXPECT_EQ(view.place, "hidden");
    log.clear();
    controller.MenuChosen("Obnovi1");
    EXPECT_EQ(log.events(), std::vector<std::string>{"RestoreWindow"});
}

TEST_F(MainWindowTest, ASecondStartBringsTheWindowBackOrToTheFrontAndWaitsForTheFirstShowing) {
    struct Case {
        const char* what;
        const char* tray;
        bool beforeTheShowing;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"shown", "0", false, {"BringToFront"}},
        {"in the tray", "1", false, {"RestoreWindow never shown"}},
        {"before the first showing", "0", true, {"ShowWindow", "BringToFront"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fakes::RecordingMainWindowView window(log);
        MainWindowController running(
            window, {{clock, beeper, messages, shell, directory, desktop, registry}});
        running.minimizeToTray().attach(window);
        plantSavedSettings();
        registry.plantString("Tray", c.tray);
        running.Created();
        if (c.beforeTheShowing) {
            log.clear();
            // The request comes too early to be answered, so it must be remembered: the showing
            // below logs ShowWindow first and BringToFront after it.
            running.SecondStart();
            EXPECT_TRUE(log.events().empty()) << "answered once the window is shown";
            running.ShowAtStart();
        } else {
            running.ShowAtStart();
            log.clear();
            running.SecondStart();
        }
        EXPECT_EQ(log.events(), c.calls);
    }
}

TEST_F(MainWindowTest, EveryShowingReadsTheSystemDirectoryAgain) {
    start();
    EXPECT_EQ(directory.calls, 1) << "read once at start-up, before any showing";
    // Changed between the two reads, so that the last check can tell a fresh read from the
    // directory kept since the start.
    directory.directory = "D:\\ELSEWHERE";
    controller.Handle("Form1", form::Event::Show);
    EXPECT_EQ(directory.calls, 2);
    EXPECT_EQ(directory.lastSize, 255U);
    EXPECT_STREQ(controller.WinDir().data(), "D:\\ELSEWHERE");
}

}  // namespace
}  // namespace zelvar::frontend
