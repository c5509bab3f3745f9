// The one-second tick: the uptime display, and the evaluation of an armed
// schedule in both modes.
#include <array>
#include <optional>

#include "tests/core/scheduler_fixture.h"

namespace zelvar::core {
namespace {

struct UptimeDisplayCase {
    std::uint32_t tickCount;
    const char* cas;
};

TEST_F(SchedulerTest, ShowsTheUptimeOnEveryTickAndWrapsWithTheTickCount) {
    // One scheduler goes through these in order, so the last row follows the highest 32-bit count.
    // 4'294'967'295 ms is 4'294'967 whole seconds: 1193 h, 2 min and 47 s, with the hours not
    // carried into days.
    constexpr std::array cases{
        UptimeDisplayCase{0, "0h 0m 0s"},
        UptimeDisplayCase{999, "0h 0m 0s"},
        UptimeDisplayCase{3'723'000, "1h 2m 3s"},
        UptimeDisplayCase{360'000'000, "100h 0m 0s"},
        UptimeDisplayCase{4'294'967'295U, "1193h 2m 47s"},
        UptimeDisplayCase{0, "0h 0m 0s"},  // after the wrap
    };
    for (const auto& c : cases) {
        tickAtUptime(c.tickCount);
        EXPECT_EQ(window.text("cas"), c.cas) << c.tickCount;
    }
}

TEST_F(SchedulerTest, WhileInactiveOnlyTheUptimeChanges) {
    // Planted so that a write by the evaluation would show.
    window.putText("OKolko", "5h 0m 0s");
    for (const bool uptimeMode : {false, true}) {
        uptimeMode ? window.selectUptime() : window.selectTimeOfDay();
        tickAtUptime(61'000);
        EXPECT_EQ(window.text("cas"), "0h 1m 1s");
        EXPECT_EQ(window.text("OKolko"), "5h 0m 0s");
        EXPECT_EQ(window.hint, "Zelvar");
        // The uptime text did change, so steps() does not count that write.
        EXPECT_TRUE(steps().empty());
    }
}

// One evaluation against the target hodina:minuta. The remaining time runs to the next occurrence
// of the target, so 22:30:01 gives 23h 59m 59s; the trigger needs just the hour and minute to
// match, whatever the second.
struct TimeOfDayCase {
    const char* name;
    int hodina;
    int minuta;
    // Empty when the tick under test is the schedule's first evaluation. After 21:00:17 the
    // remaining 1h 29m 43s leaves 43 seconds, and the target second then shows "0h 0m 43s".
    std::optional<std::array<std::uint16_t, 3>> previousTick;
    std::array<std::uint16_t, 3> tick;
    const char* remaining;
    bool triggers;
};

// clang-format off
constexpr std::array kTimeOfDayCases{
    TimeOfDayCase{"one second before", 22, 30, {}, {22, 29, 59}, "0h 0m 1s", false},
    TimeOfDayCase{"a second into the minute", 22, 30, {}, {22, 30, 1}, "23h 59m 59s", true},
    TimeOfDayCase{"late in the minute", 22, 30, {}, {22, 30, 59}, "23h 59m 1s", true},
    TimeOfDayCase{"the minute after", 22, 30, {}, {22, 31, 0}, "23h 59m 0s", false},
    TimeOfDayCase{"passed today", 22, 30, {}, {23, 0, 0}, "23h 30m 0s", false},
    TimeOfDayCase{"before midnight", 0, 0, {}, {23, 59, 30}, "0h 0m 30s", false},
    TimeOfDayCase{"just after midnight", 0, 0, {}, {0, 0, 59}, "23h 59m 1s", true},
    // In the target second the remaining time keeps the seconds that the
    // previous evaluation left.
    TimeOfDayCase{"target second after a tick", 22, 30, {{22, 29, 59}}, {22, 30, 0}, "0h 0m 1s", true},
    TimeOfDayCase{"target second after a far tick", 22, 30, {{21, 0, 17}}, {22, 30, 0}, "0h 0m 43s", true},
    TimeOfDayCase{"target second as the first tick", 22, 30, {}, {22, 30, 0}, "0h 0m 0s", true},
};
// clang-format on

void PrintTo(const TimeOfDayCase& c, std::ostream* os) {
    *os << c.name;
}

class TimeOfDayTick : public SchedulerTest, public testing::WithParamInterface<TimeOfDayCase> {};

TEST_P(TimeOfDayTick, ShowsTheRemainingTimeAndTriggersInTheTargetMinute) {
    const TimeOfDayCase& c = GetParam();
    armTimeOfDay(c.hodina, c.minuta);
    if (c.previousTick) {
        tickAt((*c.previousTick)[0], (*c.previousTick)[1], (*c.previousTick)[2]);
        // Makes sure that the launch counted below comes from the tick under test.
        ASSERT_EQ(commands(), 0U);
    }
    tickAt(c.tick[0], c.tick[1], c.tick[2]);

    EXPECT_EQ(window.text("OKolko"), c.remaining);
    EXPECT_EQ(window.hint, c.remaining);
    EXPECT_EQ(commands(), c.triggers ? 1U : 0U);
    EXPECT_EQ(window.timerEnabled("Timer"), !c.triggers);
}

INSTANTIATE_TEST_SUITE_P(Cases, TimeOfDayTick, testing::ValuesIn(kTimeOfDayCases), CaseName{});

TEST_F(SchedulerTest, TimeOfDayRemembersTheLocalTimeItRead) {
    armTimeOfDay(22, 30);
    clock.setTime(21, 15, 42, 512);
    scheduler.TimerTimer();
    const ScheduleState& s = scheduler.state();
    EXPECT_EQ(s.AktHod, 21);
    EXPECT_EQ(s.AktMin, 15);
    EXPECT_EQ(s.AktSek, 42);
    EXPECT_EQ(s.AktMSek, 512);
    EXPECT_EQ(s.Teraz, 21U * 3600U + 15U * 60U + 42U);
    EXPECT_EQ(s.Ciel, 22U * 3600U + 30U * 60U);
    // 81'000 - 76'542 = 4'458 s; taking away 3'600 and 14 * 60 leaves 18. The field ends as this
    // remainder, not as the whole distance.
    EXPECT_EQ(s.Zostatok, 18U);  // 1h 14m 18s, taken apart down to its seconds
}

TEST_F(SchedulerTest, AClockThatJumpsOverTheTargetMinuteGivesNoTrigger) {
    armTimeOfDay(22, 30);
    tickAt(22, 29, 59);
    // The target minute is never read, and time of day does not catch up on it, unlike the late
    // trigger of the uptime mode.
    tickAt(22, 31, 0);
    EXPECT_EQ(commands(), 0U);
    EXPECT_TRUE(window.timerEnabled("Timer"));
}

// One evaluation against a target of poHod hours and poMin minutes of uptime. It triggers less
// than 2000 ms either side of the target, 3'598'001 to 3'601'999 for one hour, or at the first
// reading past that window when the previous one was still before it. A zero target does not
// trigger.
struct UptimeCase {
    const char* name;
    int poHod;
    int poMin;
    std::uint32_t previousReading;  // the activation's tick count
    std::uint32_t tickCount;
    // Up to the target, whole seconds rounded down plus one: 3'000'000 leaves 600 s, shown as "0h
    // 10m 1s".
    const char* remaining;
    bool triggers;
};

// clang-format off
constexpr std::array kUptimeCases{
    UptimeCase{"below the window", 1, 0, 3'000'000, 3'598'000, "0h 0m 3s", false},
    UptimeCase{"lowest in the window", 1, 0, 3'000'000, 3'598'001, "0h 0m 2s", true},
    UptimeCase{"at the target", 1, 0, 3'000'000, 3'600'000, "0h 0m 1s", true},
    UptimeCase{"just before the target", 1, 0, 3'000'000, 3'599'001, "0h 0m 1s", true},
    // Past the target nothing remains rather than some 1193 hours.
    UptimeCase{"highest in the window", 1, 0, 3'000'000, 3'601'999, "0h 0m 0s", true},
    UptimeCase{"beyond after a reading beyond", 1, 0, 3'000'000, 3'700'000, "0h 0m 0s", true},
    UptimeCase{"far before", 1, 0, 0, 3'000'000, "0h 10m 1s", false},
    UptimeCase{"longest target", 99, 59, 0, 1'000, "99h 59m 0s", false},
    // A window jumped over by a late tick (suspend, a stalled loop) still
    // fires once.
    UptimeCase{"jumped from the edge below", 1, 0, 3'598'000, 3'602'000, "0h 0m 0s", true},
    UptimeCase{"jumped after a suspend", 1, 0, 1'000'000, 90'000'000, "0h 0m 0s", true},
    UptimeCase{"jumped from just inside", 1, 0, 3'598'001, 3'602'000, "0h 0m 0s", false},
    UptimeCase{"zero target, later tick", 0, 0, 0, 500, "0h 0m 0s", false},
    UptimeCase{"zero target, same tick", 0, 0, 0, 0, "0h 0m 1s", false},
};
// clang-format on

void PrintTo(const UptimeCase& c, std::ostream* os) {
    *os << c.name;
}

class UptimeTick : public SchedulerTest, public testing::WithParamInterface<UptimeCase> {};

TEST_P(UptimeTick, ShowsTheRemainingTimeAndTriggersInsideTheWindow) {
    const UptimeCase& c = GetParam();
    armUptime(c.poHod, c.poMin, c.previousReading);
    tickAtUptime(c.tickCount);

    EXPECT_EQ(window.text("OKolko"), c.remaining);
    EXPECT_EQ(window.hint, "Zelvar") << "the uptime mode never writes the tooltip";
    EXPECT_EQ(commands(), c.triggers ? 1U : 0U);
    // Trigger or not, the timer is on afterwards, which lets later ticks in the window trigger
    // again.
    EXPECT_TRUE(window.timerEnabled("Timer"));
}

INSTANTIATE_TEST_SUITE_P(Cases, UptimeTick, testing::ValuesIn(kUptimeCases), CaseName{});

TEST_F(SchedulerTest, ATickBeyondTheWindowAfterOneInsideGivesNoSecondTrigger) {
    armUptime(1, 0, 3'000'000);
    tickAtUptime(3'601'000);
    // 3'602'000 is the first reading past the window, but 3'601'000 was inside it and has
    // triggered, so the window does not count as jumped over.
    tickAtUptime(3'602'000);
    EXPECT_EQ(commands(), 1U);
    EXPECT_EQ(window.text("OKolko"), "0h 0m 0s");
}

TEST_F(SchedulerTest, ALateTriggerFiresOnlyOnce) {
    armUptime(1, 0, 3'000'000);
    // Jumps the whole window and triggers late. From then on the previous reading lies past the
    // window too, so the later ticks find nothing jumped over.
    tickAtUptime(3'700'000);
    tickAtUptime(3'701'000);
    tickAtUptime(3'800'000);
    EXPECT_EQ(commands(), 1U);
}

TEST_F(SchedulerTest, UptimeModeRunsTheSequenceForEveryTickInsideTheWindow) {
    window.putChecked("Zvuk", true);
    armUptime(1, 0, 3'000'000);
    // The ticks lie 1500 and 500 ms before the target, then 500, 1500 and 2500 ms after it; the
    // first four are within 2000 ms.
    for (const std::uint32_t tick : {3'598'500U, 3'599'500U, 3'600'500U, 3'601'500U, 3'602'500U}) {
        tickAtUptime(tick);
    }
    EXPECT_EQ(commands(), 4U);
    EXPECT_EQ(saver.saves, 4);
    EXPECT_EQ(beeper.types.size(), 4U);
    EXPECT_TRUE(scheduler.state().Aktivne);
    EXPECT_TRUE(window.timerEnabled("Timer"));
}

TEST_F(SchedulerTest, UptimeModeLeavesTheTooltipAtItsStartText) {
    armUptime(0, 1, 0);
    // The target is at 60'000 ms, so these ticks cover the time before, inside and past the
    // window.
    for (std::uint32_t tick = 0; tick < 70'000; tick += 1000) {
        tickAtUptime(tick);
    }
    EXPECT_EQ(window.hint, "Zelvar");
}

TEST_F(SchedulerTest, DeactivationKeepsTheLastTooltip) {
    armTimeOfDay(22, 30);
    tickAt(22, 0, 0);
    scheduler.Button3Click();
    // An evaluation here would give "0h 29m 59s"; the texts of 22:00:00 stay because the schedule
    // is inactive.
    tickAt(22, 0, 1);
    EXPECT_EQ(window.hint, "0h 30m 0s");
    EXPECT_EQ(window.text("OKolko"), "0h 30m 0s");
}

}  // namespace
}  // namespace zelvar::core
