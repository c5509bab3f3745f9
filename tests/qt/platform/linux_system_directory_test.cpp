/*
 * Checks what GetWindowsDirectoryA writes and answers for roomy, tight, too small and null
 * buffers, with a fill of '#' showing which bytes stayed untouched.
 */
#include "qt/platform/linux_system_directory.h"

#include <array>
#include <string>

#include <gtest/gtest.h>

namespace zelvar::platform {
namespace {

constexpr auto kLength = static_cast<std::uint32_t>(kSystemDirectory.size());

TEST(LinuxSystemDirectory, WritesTheDirectoryWithItsNul) {
    // The schedule's buffer and size, filled with a mark to see the NUL.
    std::array<char, 256> buffer{};
    buffer.fill('#');
    LinuxSystemDirectory directory;
    EXPECT_EQ(directory.GetWindowsDirectoryA(buffer.data(), 255), kLength);
    EXPECT_EQ(std::string(buffer.data()), kSystemDirectory);
    // The NUL belongs at index kLength, so the mark one further on must survive.
    EXPECT_EQ(buffer[kLength + 1], '#');
}

TEST(LinuxSystemDirectory, ABufferJustLargeEnoughIsFilled) {
    std::array<char, 64> buffer{};
    LinuxSystemDirectory directory;
    EXPECT_EQ(directory.GetWindowsDirectoryA(buffer.data(), kLength), kLength);
    EXPECT_EQ(std::string(buffer.data()), kSystemDirectory);
}

TEST(LinuxSystemDirectory, ATooSmallBufferIsLeftAloneAndTheNeededSizeAnswered) {
    std::array<char, 64> buffer{};
    buffer.fill('#');
    LinuxSystemDirectory directory;
    // One short of the length: nothing is written, and the answer counts the NUL, hence the length
    // plus one.
    EXPECT_EQ(directory.GetWindowsDirectoryA(buffer.data(), kLength - 1), kLength + 1);
    EXPECT_EQ(buffer[0], '#');
    EXPECT_EQ(directory.GetWindowsDirectoryA(nullptr, 255), 0U);
}

}  // namespace
}  // namespace zelvar::platform
