// The Windows edition's tray pictures (win32/resources/*.ico, drawn by
// scripts/draw-windows-icons.py) are the Linux edition's, as far as 16 x 16
// pixels with a one-bit mask can be.
#include <algorithm>
#include <cstdlib>

#include <QImage>

#include <gtest/gtest.h>

#include "ui/tray_images.h"

namespace zelvar::ui {
namespace {

int distance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

TEST(WindowsTrayPictures, ShowWhatTheLinuxEditionDraws) {
    const TrayImageList images = makeTrayImages();
    const char* files[] = {"tray-cross.ico", "tray-exclamation.ico"};
    for (std::size_t index = 0; index < images.size(); ++index) {
        const QImage windows(QStringLiteral(ZELVAR_WIN32_RESOURCES "/") +
                             QString::fromLatin1(files[index]));
        ASSERT_EQ(windows.size(), QSize(16, 16)) << files[index];
        const QImage linux =
            images[index].pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(linux.size(), QSize(16, 16));
        int opaque = 0;
        int alike = 0;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const QRgb drawn = linux.pixel(x, y);
                const QRgb icon = windows.pixel(x, y);
                // Where the Linux picture is clearly there or clearly not,
                // the mask agrees; its soft edge may go either way.
                if (qAlpha(drawn) < 64) {
                    EXPECT_EQ(qAlpha(icon), 0) << files[index] << " at " << x << ", " << y;
                } else if (qAlpha(drawn) > 192) {
                    EXPECT_EQ(qAlpha(icon), 255) << files[index] << " at " << x << ", " << y;
                    ++opaque;
                    alike += distance(drawn, icon) <= 48 ? 1 : 0;
                }
            }
        }
        EXPECT_GT(opaque, 100) << files[index];
        EXPECT_GE(alike * 100, opaque * 95) << files[index] << ": " << alike << " of " << opaque;
    }
}

}  // namespace
}  // namespace zelvar::ui
