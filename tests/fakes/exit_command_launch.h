#pragma once

#include "core/scheduler.h"
#include "core/shell.h"
#include "core/system_directory.h"
#include "tests/fakes/event_log.h"
#include "tests/fakes/fake_clock.h"
#include "tests/fakes/fake_confirmation_dialog.h"
#include "tests/fakes/recording_form_view.h"
#include "tests/fakes/recording_mode_rules.h"
#include "tests/fakes/recording_platform.h"

namespace zelvar::fakes {

// What the program hands the shell when a shutdown goes ahead: the schedule
// reads the system directory and launches its exit command through shell,
// every other part of it a fake.
inline void launchExitCommand(core::Shell& shell, core::SystemDirectory& directory) {
    EventLog log;
    RecordingFormView window(log);
    RecordingModeRules rules(log);
    FakeSettingsSaver settings(log);
    FakeConfirmationDialog confirmation(log);
    FakeClock clock;
    RecordingBeeper beeper(log);
    RecordingMessageBox messageBox(log);
    core::Scheduler scheduler(
        {window, rules, settings, confirmation, clock, beeper, messageBox, shell});
    scheduler.ReadWinDir(directory);
    scheduler.VypniWindows();
}

}  // namespace zelvar::fakes
