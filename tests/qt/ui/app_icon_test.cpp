#include "qt/ui/app_icon.h"

#include <gtest/gtest.h>

namespace zelvar::ui {
namespace {

TEST(ApplicationIcon, HasBothSizesFromTheResources) {
    const QIcon icon = applicationIcon();
    const QList<QSize> sizes = icon.availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    struct Spot {
        int size;
        QPoint dot;     // a yellow dot on the top edge of the casing
        QPoint screen;  // the middle of the grey screen
    };
    for (const Spot& row : {Spot{16, {7, 1}, {7, 6}}, Spot{32, {15, 3}, {15, 12}}}) {
        const QImage image = icon.pixmap(row.size, row.size).toImage();
        EXPECT_EQ(image.size(), QSize(row.size, row.size));
        EXPECT_EQ(image.pixel(row.dot), qRgb(255, 255, 0)) << row.size;
        EXPECT_EQ(image.pixel(row.screen), qRgb(128, 128, 128)) << row.size;
    }
    EXPECT_EQ(applicationIconImage().size(), QSize(32, 32));
}

}  // namespace
}  // namespace zelvar::ui
