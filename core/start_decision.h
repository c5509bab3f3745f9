#pragma once

#include <optional>
#include <string_view>

#include "core/session_instance.h"

namespace zelvar::core {

// What a start of the program does about the Zelvar that may run already in
// the same user's session, decided before the settings are loaded and
// before any window or tray icon exists.
struct StartOutcome {
    // This start goes on as the session's Zelvar.
    bool run = true;
    // Else the status it ends with.
    int exitStatus = 0;
    // One line for the user (without an end of line), or empty.
    std::string_view message;

    bool operator==(const StartOutcome&) const = default;
};

// The status of a start that found a Zelvar that did not answer.
inline constexpr int kRunningZelvarDoesNotAnswer = 1;

// One Zelvar per user session: a start that takes the claim runs; one that
// finds it taken asks the running Zelvar to bring its window to the front
// and ends with status 0, having loaded, saved and shown nothing. A running
// Zelvar that does not answer may just have ended (it let go of the claim
// between the claim and the question): the claim is tried once more, and
// when it is still taken this start ends with kRunningZelvarDoesNotAnswer
// rather than become a second, armed Zelvar beside one that hangs. Where
// nothing could tell whether another runs, the program runs, and says so.
StartOutcome DecideStart(SessionInstance& instance);

// DecideStart for the program's start, its message told on stderr as one
// line "zelvar: MESSAGE": nullopt when this start goes on, else the status
// it ends with.
std::optional<int> HandOverToRunningZelvar(SessionInstance& instance);

}  // namespace zelvar::core
