/*
 * Checks the answer of GetWindowsDirectoryA in both its forms: the text's length when it fits, the
 * size needed when it does not. Buffers filled with '#' show which bytes were written.
 */
#include "win32/platform/windows_directory.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "win32/platform/windows_api.h"

namespace zelvar::win32::platform {
namespace {

// The directory Windows itself names in the environment of every program.
std::string systemRoot() {
    const char* root = std::getenv("SystemRoot");
    // A std::string must not be built from null; the test refuses the empty text.
    return root != nullptr ? root : "";
}

TEST(WindowsDirectory, WritesTheWindowsDirectoryWithItsNul) {
    std::array<char, 256> buffer{};
    buffer.fill('#');
    WindowsDirectory directory;
    const std::uint32_t length = directory.GetWindowsDirectoryA(buffer.data(), 255);
    ASSERT_GT(length, 0U);
    ASSERT_LT(length, 255U);
    const std::string read(buffer.data());
    EXPECT_EQ(read.size(), length);
    ASSERT_FALSE(systemRoot().empty());
    EXPECT_EQ(CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, read.c_str(), -1,
                             systemRoot().c_str(), -1),
              CSTR_EQUAL)
        << read << " is not " << systemRoot();
    // For a length of 10 the text fills 0 to 9 and the NUL 10, so 11 must be untouched.
    EXPECT_EQ(buffer[length + 1], '#');
}

TEST(WindowsDirectory, ATooSmallBufferIsLeftAloneAndTheNeededSizeAnswered) {
    WindowsDirectory directory;
    std::array<char, 256> buffer{};
    const std::uint32_t length = directory.GetWindowsDirectoryA(buffer.data(), 255);
    ASSERT_GT(length, 1U);
    buffer.fill('#');
    // Room for the text but not for its NUL is already too small.
    EXPECT_EQ(directory.GetWindowsDirectoryA(buffer.data(), length), length + 1);
    EXPECT_EQ(buffer[0], '#');
}

}  // namespace
}  // namespace zelvar::win32::platform
