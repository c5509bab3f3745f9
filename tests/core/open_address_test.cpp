#include "core/open_address.h"

#include <array>
#include <cstdint>

#include <gtest/gtest.h>

#include "tests/fakes/event_log.h"
#include "tests/fakes/recording_platform.h"

namespace zelvar::core {
namespace {

TEST(OpenAddress, AsksTheShellToOpenTheAddressAloneWithoutOwner) {
    // What may be opened is the shell's to say: the address goes to it as
    // it is.
    for (const char* address : {"mailto:autor@example.sk", "https://example.org/a b?c=\"d\""}) {
        fakes::EventLog log;
        fakes::RecordingShell shell(log);
        OpenAddress(shell, address);
        ASSERT_EQ(shell.requests.size(), 1U);
        const ShellRequest expected{.owner = 0,
                                    .operation = "open",
                                    .file = address,
                                    .parameters = "",
                                    .directory = "",
                                    .showCommand = SW_SHOWNORMAL};
        EXPECT_EQ(shell.requests.front(), expected) << address;
    }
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
