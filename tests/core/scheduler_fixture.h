#pragma once

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/scheduler.h"
#include "tests/fakes/event_log.h"
#include "tests/fakes/fake_clock.h"
#include "tests/fakes/fake_confirmation_dialog.h"
#include "tests/fakes/recording_form_view.h"
#include "tests/fakes/recording_mode_rules.h"
#include "tests/fakes/recording_platform.h"

namespace zelvar::core {

// A scheduler wired to recording fakes that share one event log.
class SchedulerTest : public testing::Test {
protected:
    // Gives the scheduler its directory before a test body runs; the shutdown command is built
    // from it.
    SchedulerTest() { scheduler.ReadWinDir(systemDirectory); }

    // Arms a time-of-day schedule for hour:minute.
    void armTimeOfDay(int hour, int minute) {
        window.selectTimeOfDay();
        window.putValue("hodina", hour);
        window.putValue("Minuta", minute);
        scheduler.Button1Click();
        log.clear();
    }

    // Arms an uptime schedule, activating at the given tick count.
    void armUptime(int hours, int minutes, std::uint32_t tickAtActivation) {
        window.selectUptime();
        window.putValue("PoHod", hours);
        window.putValue("PoMin", minutes);
        clock.tickCount = tickAtActivation;
        scheduler.Button1Click();
        ASSERT_TRUE(scheduler.state().Aktivne) << "the activation was refused";
        log.clear();
    }

    void tickAt(std::uint16_t hour, std::uint16_t minute, std::uint16_t second) {
        clock.setTime(hour, minute, second);
        scheduler.TimerTimer();
    }

    void tickAtUptime(std::uint32_t tickCount) {
        clock.tickCount = tickCount;
        scheduler.TimerTimer();
    }

    std::size_t commands() const { return shell.requests.size(); }

    // The log without what each tick writes (the uptime) and without the
    // texts and enabling of the activation controls: the steps of a
    // sequence.
    std::vector<std::string> steps() const {
        std::vector<std::string> found;
        for (const std::string& event : log.events()) {
            if (!event.starts_with("cas ") && !event.starts_with("enable ") &&
                !event.starts_with("Stav ")) {
                found.push_back(event);
            }
        }
        return found;
    }

    fakes::EventLog log;
    fakes::RecordingFormView window{log};
    fakes::RecordingModeRules rules{log};
    fakes::FakeSettingsSaver saver{log};
    fakes::FakeConfirmationDialog dialog{log};
    fakes::FakeClock clock;
    fakes::RecordingBeeper beeper{log};
    fakes::RecordingMessageBox messageBox{log};
    fakes::RecordingShell shell{log};
    fakes::FakeSystemDirectory systemDirectory;
    Scheduler scheduler{{window, rules, saver, dialog, clock, beeper, messageBox, shell}};
};

}  // namespace zelvar::core

namespace zelvar::core {

// Names parameterized cases after their `name` field.
struct CaseName {
    template <typename Info>
    std::string operator()(const Info& info) const {
        std::string name = info.param.name;
        for (char& ch : name) {
            // The cast matters because isalnum is undefined for negative char values. "one second
            // before" becomes "one_second_before".
            if (std::isalnum(static_cast<unsigned char>(ch)) == 0) {
                ch = '_';
            }
        }
        return name;
    }
};

}  // namespace zelvar::core
