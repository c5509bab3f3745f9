#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/beeper.h"
#include "core/clock.h"
#include "core/confirmation_dialog.h"
#include "core/form_view.h"
#include "core/message_box.h"
#include "core/mode_rules.h"
#include "core/settings_saver.h"
#include "core/shell.h"
#include "core/shutdown_mode.h"
#include "core/system_directory.h"

namespace zelvar::core {

// The schedule's scratch state, kept from one tick to the next.
struct ScheduleState {
    bool Aktivne = false;  // the schedule is armed
    // "Now": seconds since midnight (time of day) or the tick count (uptime).
    std::uint32_t Teraz = 0;
    // The target, in the same unit as Teraz.
    std::uint32_t Ciel = 0;
    // Whole seconds that remain; after each evaluation only its seconds part
    // (0-59) is left, because building the text takes it apart.
    std::uint32_t Zostatok = 0;
    // The local time read by the last time-of-day evaluation.
    std::uint16_t AktHod = 0;
    std::uint16_t AktMin = 0;
    std::uint16_t AktSek = 0;
    std::uint16_t AktMSek = 0;
};

// Everything the schedule works with besides its own state.
struct SchedulerParts {
    // The main window's controls, which hold the mode, the targets and the
    // options, and show the times.
    FormView& window;
    ModeRules& rules;
    SettingsSaver& settings;
    ConfirmationDialog& confirmation;
    Clock& clock;
    Beeper& beeper;
    MessageBox& messageBox;
    Shell& shell;
};

// The shutdown schedule: the one-second tick, activation and deactivation, and
// the shutdown sequence with its command. It runs on one thread but may be
// entered again from nested event loops (the confirmation dialog, message
// boxes), so every step reads what it needs at the moment it runs.
class Scheduler {
public:
    explicit Scheduler(SchedulerParts parts);

    // The tick of the one-second timer.
    void TimerTimer();
    // Activation: arms the schedule, or refuses an uptime target already passed.
    void Button1Click();
    // Deactivation.
    void Button3Click();
    // The shutdown sequence, started by the tick when the moment has come.
    void SpustiVypnutie(TTypVypnutia mode);
    // Launches the system's exit routine through the shell.
    void VypniWindows();

    // Fills WinDir from the system; its result is not looked at.
    void ReadWinDir(SystemDirectory& system);
    // The system directory, NUL-terminated, as last read.
    const std::array<char, 256>& WinDir() const { return winDir_; }

    const ScheduleState& state() const { return state_; }
    // The settings load clears the flag while it applies the saved options.
    void setAktivne(bool active) { state_.Aktivne = active; }

private:
    void evaluateTimeOfDay();
    void evaluateUptime();
    // Shows Zostatok in OKolko and leaves only its seconds part in it;
    // answers the text shown.
    std::string showRemaining();
    // The one-second Timer on or off.
    void switchTimer(bool on);

    SchedulerParts parts_;
    ScheduleState state_;
    std::array<char, 256> winDir_{};
};

}  // namespace zelvar::core
