// The shutdown sequence: the order of its steps in both modes, the answer of
// the confirmation, the command, and calls arriving while the dialog is open.
#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

#include "tests/core/scheduler_fixture.h"

namespace zelvar::core {
namespace {

// The log line expected for the launch. It must stay above kSequences: both are built at run time
// in order of definition, and the table copies this string.
const std::string kCommand = "shell C:\\SYSTEM\\RUNDLL32.EXE user.exe,exitwindows";

// One trigger: the options and answer it runs with, and the full list of steps that must follow.
// The mode decides when the timer comes back: time of day switches it on after a cancel, uptime on
// either answer and ahead of the command.
struct SequenceCase {
    const char* name;
    TTypVypnutia mode;
    bool zvuk;
    bool enter;
    const char* answer;
    std::vector<std::string> steps;
};

// The trigger tick: 22:30:00 after an evaluation at 22:29:59 (time of day,
// "0h 0m 1s" twice), or 1500 ms before a one-hour target (uptime, "0h 0m 2s").
const std::array kSequences{
    SequenceCase{"time_of_day_plain",
                 TTypVypnutia::vtCas,
                 false,
                 false,
                 "false",
                 {"OKolko 0h 0m 1s", "hint 0h 0m 1s", "Timer off", "save", kCommand}},
    SequenceCase{"time_of_day_gong_confirmed",
                 TTypVypnutia::vtCas,
                 true,
                 true,
                 "false",
                 {"OKolko 0h 0m 1s", "hint 0h 0m 1s", "Timer off", "beep", "save",
                  "OKolko 0h 0m 0s", "dialog", kCommand}},
    SequenceCase{"time_of_day_cancelled",
                 TTypVypnutia::vtCas,
                 false,
                 true,
                 "true",
                 {"OKolko 0h 0m 1s", "hint 0h 0m 1s", "Timer off", "save", "OKolko 0h 0m 0s",
                  "dialog", "Vyp1Click", "Timer on"}},
    // Anything but exactly "false" cancels.
    SequenceCase{"time_of_day_other_answer",
                 TTypVypnutia::vtCas,
                 false,
                 true,
                 "False",
                 {"OKolko 0h 0m 1s", "hint 0h 0m 1s", "Timer off", "save", "OKolko 0h 0m 0s",
                  "dialog", "Vyp1Click", "Timer on"}},
    SequenceCase{"uptime_plain",
                 TTypVypnutia::vtPo,
                 false,
                 false,
                 "false",
                 {"Timer off", "save", "Timer on", kCommand, "OKolko 0h 0m 2s"}},
    SequenceCase{"uptime_gong_confirmed",
                 TTypVypnutia::vtPo,
                 true,
                 true,
                 "false",
                 {"Timer off", "beep", "save", "OKolko 0h 0m 0s", "dialog", "Timer on", kCommand,
                  "OKolko 0h 0m 2s"}},
    SequenceCase{"uptime_cancelled",
                 TTypVypnutia::vtPo,
                 false,
                 true,
                 "true",
                 {"Timer off", "save", "OKolko 0h 0m 0s", "dialog", "Vyp2Click", "Timer on",
                  "OKolko 0h 0m 2s"}},
};

void PrintTo(const SequenceCase& c, std::ostream* os) {
    *os << c.name;
}

class Sequence : public SchedulerTest, public testing::WithParamInterface<SequenceCase> {};

TEST_P(Sequence, RunsItsStepsInOrder) {
    const SequenceCase& c = GetParam();
    // ShowModal copies the answer into the caption, so it must be set before the tick that opens
    // the dialog.
    dialog.answer = c.answer;
    if (c.mode == TTypVypnutia::vtCas) {
        armTimeOfDay(22, 30);
        // This evaluation leaves one second, which the trigger at 22:30:00 shows again; without it
        // the first step would be "0h 0m 0s". Its own events are then cleared, so the list starts
        // with the trigger.
        tickAt(22, 29, 59);
        log.clear();
        window.putChecked("Zvuk", c.zvuk);  // the options count as they are at the trigger
        window.putChecked("Enter", c.enter);
        tickAt(22, 30, 0);
    } else {
        armUptime(1, 0, 0);
        window.putChecked("Zvuk", c.zvuk);
        window.putChecked("Enter", c.enter);
        // 3'600'000 - 3'598'500 leaves 1500 ms: inside the window of less than 2000 ms around the
        // target, and shown as one whole second plus one, "0h 0m 2s".
        tickAtUptime(3'598'500);
    }
    EXPECT_EQ(steps(), c.steps);
}

INSTANTIATE_TEST_SUITE_P(Cases, Sequence, testing::ValuesIn(kSequences), CaseName{});

TEST_F(SchedulerTest, ACancelDisarmsTheSchedule) {
    window.putChecked("Enter", true);
    dialog.answer = "true";
    armTimeOfDay(22, 30);
    // Five seconds into the target minute still triggers. The evaluation gives 23h 59m 55s, so the
    // zero text checked below must have been written later, by the sequence.
    tickAt(22, 30, 5);
    EXPECT_FALSE(scheduler.state().Aktivne);
    EXPECT_EQ(window.text("Stav"), "Neaktívne");
    EXPECT_FALSE(window.enabled("OKolko"));
    EXPECT_EQ(window.text("OKolko"), "0h 0m 0s");
    EXPECT_TRUE(window.timerEnabled("Timer"));
    EXPECT_TRUE(shell.requests.empty());
}

TEST_F(SchedulerTest, TheCommandStartsTheExitRoutineFromTheSystemDirectory) {
    armTimeOfDay(6, 0);
    tickAt(6, 0, 0);
    // Stops here when nothing was launched, because front() on an empty list is undefined.
    ASSERT_EQ(shell.requests.size(), 1U);
    ShellRequest expected;
    expected.owner = window.handle;
    expected.operation = "open";
    expected.file = "C:\\SYSTEM\\RUNDLL32.EXE";
    expected.parameters = "user.exe,exitwindows";
    expected.directory = "C:\\SYSTEM";
    expected.showCommand = 10;
    EXPECT_EQ(shell.requests.front(), expected);
    EXPECT_EQ(systemDirectory.lastSize, 255U);
}

TEST_F(SchedulerTest, TheCommandTakesTheDirectoryUpToItsFirstNul) {
    // The explicit length 10 counts the five characters of D:\OS, the NUL and the four of junk.
    // Without it the string would end at the NUL and the cut would go untested.
    systemDirectory.directory = std::string("D:\\OS\0junk", 10);
    scheduler.ReadWinDir(systemDirectory);
    scheduler.VypniWindows();
    ASSERT_EQ(shell.requests.size(), 1U);
    EXPECT_EQ(shell.requests.front().file, "D:\\OS\\RUNDLL32.EXE");
    EXPECT_EQ(shell.requests.front().directory, "D:\\OS");
}

TEST_F(SchedulerTest, AFailedDirectoryReadKeepsWhatWasThere) {
    systemDirectory.fail = true;
    scheduler.ReadWinDir(systemDirectory);
    scheduler.VypniWindows();
    EXPECT_EQ(shell.requests.front().directory, "C:\\SYSTEM");
}

TEST_F(SchedulerTest, AFailedCommandIsNotReported) {
    shell.result = 2;
    armUptime(1, 0, 0);
    tickAtUptime(3'599'000);
    EXPECT_EQ(commands(), 1U);
    EXPECT_TRUE(messageBox.messages.empty());
    // The uptime schedule stays armed with the timer on, so a further tick inside the window would
    // launch again.
    EXPECT_TRUE(scheduler.state().Aktivne);
    EXPECT_TRUE(window.timerEnabled("Timer"));
}

TEST_F(SchedulerTest, AFailedSaveEndsTheSequenceWithTheTimerOff) {
    for (const bool uptime : {false, true}) {
        SCOPED_TRACE(uptime ? "uptime" : "time of day");
        window.putChecked("Enter", true);
        window.putChecked("Zvuk", true);
        // The fake logs "save" before it throws, so the failed save still ends the list.
        saver.failWith = [] { throw std::runtime_error("Failed to set data for 'Vyp'"); };
        if (uptime) {
            armUptime(1, 0, 0);
            EXPECT_THROW(tickAtUptime(3'599'000), std::runtime_error);
        } else {
            armTimeOfDay(22, 30);
            EXPECT_THROW(tickAt(22, 30, 0), std::runtime_error);
        }
        // The time-of-day evaluation writes its texts before the sequence.
        const auto& events = log.events();
        // This finds the first "Timer off" in the log, so the second round relies on the first
        // round's events being gone by then. If none was logged, the list is empty and the
        // comparison fails.
        const auto start = std::find(events.begin(), events.end(), "Timer off");
        EXPECT_EQ(std::vector<std::string>(start, events.end()),
                  (std::vector<std::string>{"Timer off", "beep", "save"}));
        EXPECT_EQ(dialog.shown, 0);
        EXPECT_TRUE(shell.requests.empty());
        EXPECT_TRUE(scheduler.state().Aktivne);
        EXPECT_FALSE(window.timerEnabled("Timer"));
        scheduler.Button3Click();
        // Button3Click leaves the timer off. Unless it is switched on here, the next round's check
        // that the timer is off would pass even if the sequence never touched it.
        window.setTimerEnabled("Timer", true);
    }
}

TEST_F(SchedulerTest, AfterATimeOfDayShutdownNothingTriggersAgain) {
    armTimeOfDay(22, 30);
    tickAt(22, 30, 0);
    // Deactivates and activates again. That sets Aktivne, but the evaluation runs on timer ticks,
    // and a time-of-day sequence that is not cancelled leaves the timer off.
    scheduler.Button3Click();
    scheduler.Button1Click();
    EXPECT_TRUE(scheduler.state().Aktivne);
    EXPECT_FALSE(window.timerEnabled("Timer")) << "no operation switches the timer on again";
}

// In these cases the answer alone decides the launch: a schedule deactivated meanwhile still
// launches on "false", and one activated meanwhile is still disarmed by a cancel.
struct WhileOpenCase {
    const char* name;
    TTypVypnutia mode;
    bool deactivateInside;
    bool activateInside;
    const char* answer;
    bool commandLaunched;
    bool aktivneAfter;
    bool timerAfter;
};

// The tray menu can activate or deactivate while the dialog is open.
constexpr std::array kWhileOpen{
    WhileOpenCase{"deactivated_time_of_day", TTypVypnutia::vtCas, true, false, "false", true, false,
                  false},
    WhileOpenCase{"deactivated_uptime", TTypVypnutia::vtPo, true, false, "false", true, false,
                  true},
    WhileOpenCase{"activated_then_cancelled", TTypVypnutia::vtCas, false, true, "true", false,
                  false, true},
    WhileOpenCase{"activated_uptime", TTypVypnutia::vtPo, false, true, "false", true, true, true},
};

void PrintTo(const WhileOpenCase& c, std::ostream* os) {
    *os << c.name;
}

class WhileTheDialogIsOpen : public SchedulerTest,
                             public testing::WithParamInterface<WhileOpenCase> {};

TEST_P(WhileTheDialogIsOpen, TheSequenceEndsWithTheStateItLeft) {
    const WhileOpenCase& c = GetParam();
    window.putChecked("Enter", true);
    dialog.answer = c.answer;
    // Runs inside the tick below, within ShowModal and after the caption is set, so the clicks do
    // not change the answer.
    dialog.whileOpen = [&] {
        if (c.deactivateInside) {
            scheduler.Button3Click();
        }
        if (c.activateInside) {
            // Moves the clock so that a remaining time worked out after the dialog would differ:
            // 3'599'500 would give "0h 0m 1s", while 3'599'000 gives the expected "0h 0m 2s".
            clock.tickCount += 500;
            scheduler.Button1Click();
        }
    };
    if (c.mode == TTypVypnutia::vtCas) {
        armTimeOfDay(22, 30);
        tickAt(22, 30, 0);
    } else {
        armUptime(1, 0, 0);
        tickAtUptime(3'599'000);
        // The remaining time is the one worked out before the dialog.
        EXPECT_EQ(window.text("OKolko"), "0h 0m 2s");
    }
    EXPECT_EQ(commands(), c.commandLaunched ? 1U : 0U);
    EXPECT_EQ(scheduler.state().Aktivne, c.aktivneAfter);
    EXPECT_EQ(window.timerEnabled("Timer"), c.timerAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, WhileTheDialogIsOpen, testing::ValuesIn(kWhileOpen), CaseName{});

TEST_F(SchedulerTest, UptimeWithConfirmationTriggersAgainOnlyInsideTheWindow) {
    window.putChecked("Enter", true);
    armUptime(1, 0, 0);
    tickAtUptime(3'598'500);  // the dialog ran its course, about eleven seconds
    // 10'000 ms past the target is outside the window, and the reading before it was inside, so
    // neither the window nor the late trigger applies.
    tickAtUptime(3'610'000);
    EXPECT_EQ(dialog.shown, 1);
    EXPECT_EQ(commands(), 1U);
    EXPECT_EQ(window.text("OKolko"), "0h 0m 0s");
}

}  // namespace
}  // namespace zelvar::core
