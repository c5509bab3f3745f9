/*
 * Checks the desktop size computed from a list of screen rectangles, first on fixed layouts and
 * then on the screen of the running application. The size is that of the smallest rectangle around
 * the screens, gaps included.
 */
#include "qt/platform/screen_desktop.h"

#include <array>

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace zelvar::platform {
namespace {

struct ScreensCase {
    const char* what;
    QList<QRect> screens;
    int width;
    int height;
};

// With a screen at x -1280 the width runs from there to 1920, which gives 3200. In the stacked
// case the lower screen ends at 700 + 480 = 1180.
TEST(BoundingSize, HoldsEveryScreen) {
    const std::array cases{
        ScreensCase{"none", {}, 0, 0},
        ScreensCase{"one", {QRect(0, 0, 1024, 768)}, 1024, 768},
        // The desktop's offsets are not part of its size.
        ScreensCase{"one away from the origin", {QRect(100, 50, 800, 600)}, 800, 600},
        ScreensCase{
            "side by side", {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)}, 3200, 1080},
        ScreensCase{"second left of the primary",
                    {QRect(0, 0, 1920, 1080), QRect(-1280, 56, 1280, 1024)},
                    3200,
                    1080},
        ScreensCase{
            "stacked with a gap", {QRect(0, 0, 800, 600), QRect(200, 700, 640, 480)}, 840, 1180},
    };
    for (const ScreensCase& c : cases) {
        const settings::DesktopSize size = boundingSize(c.screens);
        EXPECT_EQ(size.width, c.width) << c.what;
        EXPECT_EQ(size.height, c.height) << c.what;
    }
}

TEST(ScreenDesktop, MeasuresTheApplicationsScreens) {
    // With one screen the bounding size equals that screen's own, and primaryScreen() below is not
    // null.
    ASSERT_EQ(QGuiApplication::screens().size(), 1);
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    ASSERT_GT(screen.width(), 0);
    const settings::DesktopSize size = ScreenDesktop().desktopSize();
    EXPECT_EQ(size.width, screen.width());
    EXPECT_EQ(size.height, screen.height());
}

}  // namespace
}  // namespace zelvar::platform
