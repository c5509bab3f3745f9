#include "core/open_address.h"

#include <array>
#include <cstdint>

#include <gtest/gtest.h>

#include "tests/fakes/event_log.h"
#include "tests/fakes/recording_platform.h"

namespace zelvar::core {
namespace {

TEST(OpenAddress, AsksTheShellToOpenTheAddressAloneWithoutOwner) {
    fakes::EventLog log;
    fakes::RecordingShell shell(log);
    OpenAddress(shell, "mailto:autor@example.sk");
    ASSERT_EQ(shell.requests.size(), 1U);
    const ShellRequest expected{.owner = 0,
                                .operation = "open",
                                .file = "mailto:autor@example.sk",
                                .parameters = "",
                                .directory = "",
                                .showCommand = SW_SHOWNORMAL};
    EXPECT_EQ(shell.requests.front(), expected);
}

struct ResultCase {
    std::uintptr_t result;
    bool opened;
};

// Below 35 is a failure: 33 and 34 too, not only the shell's error codes.
constexpr std::array kResults{
    ResultCase{0, false},  ResultCase{2, false},  ResultCase{31, false}, ResultCase{32, false},
    ResultCase{33, false}, ResultCase{34, false}, ResultCase{35, true},  ResultCase{42, true},
};

TEST(OpenAddress, ResultsBelow35AreFailures) {
    for (const ResultCase& c : kResults) {
        fakes::EventLog log;
        fakes::RecordingShell shell(log);
        shell.result = c.result;
        EXPECT_EQ(OpenAddress(shell, "http://www.example.sk/"), c.opened) << c.result;
    }
}

}  // namespace
}  // namespace zelvar::core
