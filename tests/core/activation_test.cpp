// Activation and deactivation from every state of the schedule.
#include <array>
#include <stdexcept>

#include "core/texts.h"
#include "tests/core/scheduler_fixture.h"

namespace zelvar::core {
namespace {

// Starting points that enter() reaches through the scheduler's own operations, not by setting its
// state. In the stopped ones a due tick has switched the timer off, and no row expects an
// activation or deactivation to switch it on again.
enum class From {
    Inactive,
    ActiveTimeOfDay,
    ActiveUptimeNowPassed,  // armed, then the uptime went past the target
    StoppedAfterCommand,    // a time-of-day shutdown was launched
    StoppedAfterFailedSave,
    StoppedInactive,
};

// What run() does to the chosen state. Both uptime events use a target of 0 h 1 min, that is
// 60,000 ms: a tick count of 60,001 is refused and exactly 60,000 is accepted, so the target
// counts as passed only when the uptime is strictly above it.
enum class Event {
    ActivateTimeOfDay,
    ActivateUptimePassed,  // uptime mode, tick count one past the target
    ActivateUptimeAtTarget,
    Deactivate,
};

// The state read back after the event. Across the table button1 is the opposite of button3,
// label12AndOKolko follows button3, and timer repeats what the starting state had. A refusal
// leaves modeControls as the starting state left it: "layout", "locked" or "time of day".
struct Expected {
    bool aktivne;
    bool timer;
    bool button1;
    bool button3;
    bool label12AndOKolko;
    const char* stav;
    const char* modeControls;
    bool refusalShown;
};

// One row of the table. CaseName turns name into the test's name, so two rows must not share one.
struct TransitionCase {
    const char* name;
    From from;
    Event event;
    Expected expected;
};

// The result of an accepted activation while the timer runs. Rows that start from a stopped state
// spell theirs out, because they expect the same controls but the timer still off.
constexpr Expected kArmed{true, true, false, true, true, "Aktívne", "locked", false};

// clang-format off
constexpr std::array kTransitions{
    TransitionCase{"inactive_activate", From::Inactive, Event::ActivateTimeOfDay, kArmed},
    TransitionCase{"inactive_activate_at_target", From::Inactive, Event::ActivateUptimeAtTarget, kArmed},
    TransitionCase{"inactive_activate_refused", From::Inactive, Event::ActivateUptimePassed,
                   {false, true, true, false, false, "Neaktívne", "layout", true}},
    TransitionCase{"inactive_deactivate", From::Inactive, Event::Deactivate,
                   {false, true, true, false, false, "Neaktívne", "time of day", false}},
    TransitionCase{"active_deactivate", From::ActiveTimeOfDay, Event::Deactivate,
                   {false, true, true, false, false, "Neaktívne", "time of day", false}},
    TransitionCase{"active_activate_again", From::ActiveTimeOfDay, Event::ActivateTimeOfDay, kArmed},
    // A refused activation of an armed schedule leaves it armed and locked.
    TransitionCase{"active_activate_refused", From::ActiveUptimeNowPassed, Event::ActivateUptimePassed,
                   {true, true, true, false, false, "Aktívne", "locked", true}},
    TransitionCase{"stopped_deactivate", From::StoppedAfterCommand, Event::Deactivate,
                   {false, false, true, false, false, "Neaktívne", "time of day", false}},
    TransitionCase{"stopped_activate", From::StoppedAfterCommand, Event::ActivateTimeOfDay,
                   {true, false, false, true, true, "Aktívne", "locked", false}},
    TransitionCase{"failed_save_activate", From::StoppedAfterFailedSave, Event::ActivateTimeOfDay,
                   {true, false, false, true, true, "Aktívne", "locked", false}},
    TransitionCase{"stopped_inactive_activate", From::StoppedInactive, Event::ActivateTimeOfDay,
                   {true, false, false, true, true, "Aktívne", "locked", false}},
    TransitionCase{"stopped_inactive_refused", From::StoppedInactive, Event::ActivateUptimePassed,
                   {false, false, true, false, false, "Neaktívne", "time of day", true}},
    TransitionCase{"stopped_inactive_deactivate", From::StoppedInactive, Event::Deactivate,
                   {false, false, true, false, false, "Neaktívne", "time of day", false}},
};
// clang-format on

void PrintTo(const TransitionCase& c, std::ostream* os) {
    *os << c.name;
}

// Each row runs on a new fixture, so nothing carries over between rows. enter() builds the
// starting state, and run() then applies the one event under test.
class Transition : public SchedulerTest, public testing::WithParamInterface<TransitionCase> {
protected:
    void enter(From from) {
        switch (from) {
            case From::Inactive:
                break;
            case From::ActiveTimeOfDay:
                armTimeOfDay(22, 30);
                break;
            case From::ActiveUptimeNowPassed:
                armUptime(0, 1, 0);
                // The clock moves without a tick, so the schedule has not noticed the passed
                // target and is still armed when the event comes.
                clock.tickCount = 60'001;
                break;
            case From::StoppedAfterCommand:
                armTimeOfDay(22, 30);
                tickAt(22, 30, 0);
                // A fatal assertion leaves only the function it stands in: after a failure here
                // the test body still goes on to run the event.
                ASSERT_EQ(commands(), 1U);
                break;
            case From::StoppedAfterFailedSave:
                // Set before arming, which is not expected to throw: the save belongs to the due
                // tick, not to the activation. The row expects the timer off afterwards, so it has
                // to be stopped before the save throws.
                saver.failWith = [] { throw std::runtime_error("Failed to set data for 'Vyp'"); };
                armTimeOfDay(22, 30);
                EXPECT_THROW(tickAt(22, 30, 0), std::runtime_error);
                saver.failWith = nullptr;
                break;
            case From::StoppedInactive:
                // Deactivating after the launch leaves the timer off and restores the time-of-day
                // controls, which the refused row then expects to find unchanged.
                enter(From::StoppedAfterCommand);
                scheduler.Button3Click();
                break;
        }
        // Drops what entering recorded, such as the launched command, so that the checks on the
        // log and the shell see the event alone. The message box is not cleared, so a starting
        // state must be reached without a refusal.
        log.clear();
        shell.requests.clear();
    }

    void run(Event event) {
        switch (event) {
            case Event::ActivateTimeOfDay:
                // Uses the mode already selected: armTimeOfDay() chose it for the armed and
                // stopped states, and from Inactive it is the one the fake window starts with.
                scheduler.Button1Click();
                break;
            case Event::ActivateUptimePassed:
                window.selectUptime();
                window.putValue("PoHod", 0);
                window.putValue("PoMin", 1);
                clock.tickCount = 60'001;
                scheduler.Button1Click();
                window.selectTimeOfDay();
                break;
            case Event::ActivateUptimeAtTarget:
                window.selectUptime();
                window.putValue("PoHod", 0);
                window.putValue("PoMin", 1);
                clock.tickCount = 60'000;
                scheduler.Button1Click();
                break;
            case Event::Deactivate:
                scheduler.Button3Click();
                break;
        }
    }
};

TEST_P(Transition, LeavesTheScheduleAndTheControlsAsExpected) {
    const TransitionCase& c = GetParam();
    enter(c.from);
    // Taken after enter(), whose ticks may already have written these texts, so that the
    // comparison covers the event alone.
    const std::string okolkoBefore = window.text("OKolko");
    const std::string hintBefore = window.hint;
    run(c.event);

    const Expected& e = c.expected;
    EXPECT_EQ(scheduler.state().Aktivne, e.aktivne);
    EXPECT_EQ(window.timerEnabled("Timer"), e.timer);
    EXPECT_EQ(window.enabled("Button1"), e.button1);
    EXPECT_EQ(window.enabled("Button3"), e.button3);
    EXPECT_EQ(window.enabled("Label12"), e.label12AndOKolko);
    EXPECT_EQ(window.enabled("OKolko"), e.label12AndOKolko);
    EXPECT_EQ(window.text("Stav"), e.stav);
    EXPECT_EQ(rules.modeControls, e.modeControls);
    if (e.refusalShown) {
        // Comparing the whole list also fails when the box is shown twice.
        EXPECT_EQ(messageBox.messages, std::vector<std::string>{texts::kUptimePassed});
    } else {
        EXPECT_TRUE(messageBox.messages.empty());
    }
    // Neither operation touches the remaining time, the tooltip, the timer
    // or the shell.
    EXPECT_EQ(window.text("OKolko"), okolkoBefore);
    EXPECT_EQ(window.hint, hintBefore);
    EXPECT_TRUE(shell.requests.empty());
    // rfind with position 0 can match only at the very start, so it yields 0 just for entries that
    // begin with "Timer".
    for (const std::string& event : log.events()) {
        EXPECT_NE(event.rfind("Timer", 0), 0U) << event;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Transition, testing::ValuesIn(kTransitions), CaseName{});

// The table compares messages with the constant itself and would accept a changed wording; this
// test pins the text.
TEST_F(SchedulerTest, TheRefusalTextIsExact) {
    EXPECT_STREQ(texts::kUptimePassed,
                 "Systém Windows je spustený dlhšie ako čas, za ktorý sa má vypnúť. Prosím, "
                 "opravte sa.");
}

TEST_F(SchedulerTest, TheRefusalIsShownBeforeTheButtonsChange) {
    window.selectUptime();
    clock.tickCount = 1;  // a target of 0 h 0 min is always refused
    // Runs inside Button1Click, while the box is open. The target is 0 ms and the uptime 1 ms, so
    // the activation is refused; the message count below proves that the box was really shown.
    messageBox.whileOpen = [this] {
        EXPECT_TRUE(window.enabled("Button3")) << "buttons set before the box was closed";
    };
    scheduler.Button1Click();
    EXPECT_EQ(messageBox.messages.size(), 1U);
    EXPECT_FALSE(window.enabled("Button3"));
}

// The table deactivates only in time-of-day mode. Here the target is 7,200,000 ms against an
// uptime of 1,000, so arming succeeds and deactivation has to pick the controls by the selected
// mode.
TEST_F(SchedulerTest, DeactivationInUptimeModeRestoresTheUptimeControls) {
    armUptime(2, 0, 1000);
    scheduler.Button3Click();
    EXPECT_EQ(rules.modeControls, "uptime");
}

}  // namespace
}  // namespace zelvar::core
