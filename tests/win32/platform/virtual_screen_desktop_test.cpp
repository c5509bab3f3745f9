#include "win32/platform/virtual_screen_desktop.h"

#include <gtest/gtest.h>

namespace zelvar::win32::platform {
namespace {

// The test session's X server has one screen of 1024 x 768
// (tests/win32/wine_session.py), and the test program's desktop is as large
// (tests/win32/support/own_desktop.cpp).
TEST(VirtualScreenDesktop, IsTheScreenOfTheSession) {
    const settings::DesktopSize size = VirtualScreenDesktop().desktopSize();
    EXPECT_EQ(size.width, 1024);
    EXPECT_EQ(size.height, 768);
}

}  // namespace
}  // namespace zelvar::win32::platform
