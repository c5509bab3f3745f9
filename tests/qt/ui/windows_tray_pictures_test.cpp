// The Windows edition's tray pictures (win32/resources/*.ico, drawn by
// scripts/draw-windows-icons.py) are the Linux edition's, as far as 16 x 16
// pixels with a one-bit mask can be.
#include <algorithm>
#include <cstdlib>

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include "qt/ui/tray_images.h"

namespace zelvar::ui {
namespace {

// Whether the .ico's one-bit mask lets the background through at x, y. Qt's
// reader takes a 24-bit icon for one with alpha and leaves its mask out, so
// the mask is read here: 16 rows of 4 bytes, the bottom row first, after the
// picture's header and colours.
bool maskedOut(const QByteArray& file, int x, int y) {
    const auto offset = static_cast<unsigned char>(file[18]) | static_cast<unsigned char>(file[19])
                                                                   << 8;
    const int mask = offset + 40 + 16 * 16 * 3;
    const auto bits = static_cast<unsigned char>(file[mask + (15 - y) * 4 + x / 8]);
    return bits & (0x80 >> (x % 8));
}

int distance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

TEST(WindowsTrayPictures, ShowWhatTheLinuxEditionDraws) {
    const TrayImageList images = makeTrayImages();
    const char* files[] = {"tray-cross.ico", "tray-exclamation.ico"};
    for (std::size_t index = 0; index < images.size(); ++index) {
        const QString path =
            QStringLiteral(ZELVAR_WIN32_RESOURCES "/") + QString::fromLatin1(files[index]);
        const QImage windows(path);
        ASSERT_EQ(windows.size(), QSize(16, 16)) << files[index];
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        ASSERT_EQ(bytes.size(), 6 + 16 + 40 + 16 * 16 * 3 + 16 * 4) << files[index];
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
                if (qAlpha(drawn) < 32) {
                    EXPECT_TRUE(maskedOut(bytes, x, y))
                        << files[index] << " at " << x << ", " << y << " alpha " << qAlpha(drawn);
                } else if (qAlpha(drawn) > 224) {
                    EXPECT_FALSE(maskedOut(bytes, x, y))
                        << files[index] << " at " << x << ", " << y;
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
