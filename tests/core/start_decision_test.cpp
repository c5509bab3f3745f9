/*
 * Feeds DecideStart scripted claims and answers, then compares the outcome and the order of its
 * calls. Ours or Unknown on the first claim runs at once, Unknown with a message. Taken leads to a
 * question: an answer ends this start quietly with status 0, and no answer leads to a second
 * claim, after which just Ours still runs.
 */
#include "core/start_decision.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fakes/scripted_session_instance.h"

namespace zelvar::core {
namespace {

using Claim = SessionInstance::Claim;

struct StartCase {
    const char* what;
    std::vector<Claim> claims;
    std::vector<bool> answers;
    bool runs;
    // Compared for a start that must not run; the status of one that runs is left unchecked.
    int exitStatus;
    bool says;
    std::vector<std::string> asked;
};

TEST(StartDecisionTest, OneZelvarPerSession) {
    const std::vector<StartCase> cases{
        {"the first start of the session", {Claim::Ours}, {}, true, 0, false, {"claim"}},
        {"nothing to tell by", {Claim::Unknown}, {}, true, 0, true, {"claim"}},
        {"a Zelvar that answers", {Claim::Taken}, {true}, false, 0, false, {"claim", "ask"}},
        {"one that ended before it answered",
         {Claim::Taken, Claim::Ours},
         {false},
         true,
         0,
         false,
         {"claim", "ask", "claim"}},
        {"one that hangs",
         {Claim::Taken, Claim::Taken},
         {false},
         false,
         kRunningZelvarDoesNotAnswer,
         true,
         {"claim", "ask", "claim"}},
        {"one that hangs, and then nothing to tell by",
         {Claim::Taken, Claim::Unknown},
         {false},
         false,
         kRunningZelvarDoesNotAnswer,
         true,
         {"claim", "ask", "claim"}},
    };
    for (const StartCase& c : cases) {
        fakes::ScriptedSessionInstance instance(c.claims, c.answers);
        const StartOutcome outcome = DecideStart(instance);
        EXPECT_EQ(outcome.run, c.runs) << c.what;
        if (!c.runs) {
            EXPECT_EQ(outcome.exitStatus, c.exitStatus) << c.what;
        }
        EXPECT_EQ(!outcome.message.empty(), c.says) << c.what;
        // A message must fit on one line; an empty one passes too.
        EXPECT_EQ(outcome.message.find('\n'), std::string_view::npos) << c.what;
        EXPECT_EQ(instance.asked, c.asked) << c.what;
    }
}

}  // namespace
}  // namespace zelvar::core
