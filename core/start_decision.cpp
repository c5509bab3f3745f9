#include "core/start_decision.h"

#include <cstdio>
#include <string>

namespace zelvar::core {

namespace {

constexpr std::string_view kUnchecked =
    "cannot tell whether Zelvar already runs in this session; starting it";
constexpr std::string_view kNoAnswer =
    "Zelvar already runs in this session but does not answer; no second one is started";

StartOutcome Run(SessionInstance::Claim claim) {
    if (claim == SessionInstance::Claim::Unknown) {
        return {.run = true, .exitStatus = 0, .message = kUnchecked};
    }
    return {};
}

}  // namespace

StartOutcome DecideStart(SessionInstance& instance) {
    const SessionInstance::Claim first = instance.claim();
    if (first != SessionInstance::Claim::Taken) {
        return Run(first);
    }
    if (instance.askToRestore()) {
        return {.run = false, .exitStatus = 0, .message = {}};
    }
    // Taken a moment ago: a claim that cannot be checked now is no reason to
    // start a second Zelvar.
    if (instance.claim() == SessionInstance::Claim::Ours) {
        return {};
    }
    return {.run = false, .exitStatus = kRunningZelvarDoesNotAnswer, .message = kNoAnswer};
}

std::optional<int> HandOverToRunningZelvar(SessionInstance& instance) {
    const StartOutcome outcome = DecideStart(instance);
    if (!outcome.message.empty()) {
        std::fprintf(stderr, "zelvar: %s\n", std::string(outcome.message).c_str());
    }
    if (outcome.run) {
        return std::nullopt;
    }
    return outcome.exitStatus;
}

}  // namespace zelvar::core
