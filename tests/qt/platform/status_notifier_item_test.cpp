// The StatusNotifierItem as a host reads and calls it, without a bus: its
// properties, the pictures in the byte order of the protocol, the host's
// calls, and the change signals only while the item is registered.
#include "qt/platform/status_notifier_item.h"

#include <QDBusMetaType>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace zelvar::platform {
namespace {

// QPixmap works only while a QGuiApplication exists, so the tests that build icons need one
// running before they start.
QIcon iconOf(const QImage& image) {
    return QIcon(QPixmap::fromImage(image));
}

// Pins four bytes to a pixel in the order alpha, red, green, blue. qRgba takes red, green, blue,
// alpha, so the first pixel's 11 22 33 with alpha ff must come out as ff112233. A plain copy of
// the image's memory on a little-endian machine would give 332211ff instead.
TEST(StatusNotifierImages, ArePixelsOfARGBInNetworkByteOrderRowByRow) {
    QImage image(2, 2, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(0x11, 0x22, 0x33, 0xff));
    // x comes first in setPixel, so this is the right pixel of the top row and must be second in
    // the bytes. Walking by columns would put the clear pixel there.
    image.setPixel(1, 0, qRgba(0xff, 0x00, 0x00, 0xff));
    image.setPixel(0, 1, qRgba(0x00, 0x00, 0x00, 0x00));
    image.setPixel(1, 1, qRgba(0x00, 0xff, 0x00, 0xff));
    const DBusImageList images = toDBusImages(iconOf(image));
    ASSERT_EQ(images.size(), 1);
    EXPECT_EQ(images[0].width, 2);
    EXPECT_EQ(images[0].height, 2);
    EXPECT_EQ(images[0].pixels, QByteArray::fromHex("ff112233"
                                                    "ffff0000"
                                                    "00000000"
                                                    "ff00ff00"));
}

TEST(StatusNotifierImages, EverySizeOfTheIconGoesAndANullIconGivesNone) {
    QIcon icon;
    for (const int size : {16, 22, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::red);
        icon.addPixmap(pixmap);
    }
    const DBusImageList images = toDBusImages(icon);
    ASSERT_EQ(images.size(), 3);
    // The rows carry no padding: 16 by 16 takes 1024 bytes and 32 by 32 takes 4096.
    for (const DBusImage& image : images) {
        EXPECT_EQ(image.pixels.size(), image.width * image.height * 4);
    }
    EXPECT_EQ(images[2].width, 32);
    EXPECT_TRUE(toDBusImages(QIcon()).isEmpty());
}

TEST(StatusNotifierTypes, TravelWithTheSignaturesHostsExpect) {
    // Registration must come first, because Qt knows no signature for a type that was not
    // registered with it.
    registerStatusNotifierTypes();
    // An array of structures, each with two 32-bit integers for width and height and then the
    // bytes of the pixels.
    EXPECT_STREQ(QDBusMetaType::typeToSignature(QMetaType::fromType<DBusImageList>()), "a(iiay)");
    // The title and the description are both strings at the end, so the signature alone would not
    // notice the two being swapped.
    EXPECT_STREQ(QDBusMetaType::typeToSignature(QMetaType::fromType<DBusToolTip>()),
                 "(sa(iiay)ss)");
}

class StatusNotifierItemTest : public testing::Test {
protected:
    // Made anew for each test and not announced at first, which the test of the change signals
    // relies on.
    StatusNotifierItem item{QStringLiteral("/MenuBar")};
};

TEST_F(StatusNotifierItemTest, IsAnActiveApplicationItemNamedAfterTheProgramWithItsMenu) {
    EXPECT_EQ(item.category(), QStringLiteral("ApplicationStatus"));
    EXPECT_EQ(item.status(), QStringLiteral("Active"));
    EXPECT_EQ(item.id(), QCoreApplication::applicationName());
    EXPECT_EQ(item.title(), QGuiApplication::applicationDisplayName());
    EXPECT_EQ(item.menu().path(), QStringLiteral("/MenuBar"));
    EXPECT_FALSE(item.itemIsMenu()) << "a click is an activation, not the menu";
}

TEST_F(StatusNotifierItemTest, TheToolTipsTitleIsTheProgramsTooltip) {
    item.setToolTip(QStringLiteral("0h 0m 1s"));
    const DBusToolTip toolTip = item.toolTip();
    EXPECT_EQ(toolTip.title, QStringLiteral("0h 0m 1s"));
    EXPECT_TRUE(toolTip.description.isEmpty());
    EXPECT_TRUE(toolTip.iconName.isEmpty());
    EXPECT_TRUE(toolTip.images.isEmpty());
}

TEST_F(StatusNotifierItemTest, OnlyActivateAndContextMenuMeanSomething) {
    QSignalSpy activated(&item, &StatusNotifierItem::activated);
    QSignalSpy menu(&item, &StatusNotifierItem::contextMenuRequested);
    // Hosts may make these two calls as well, so they must exist and be accepted without leading
    // to either signal.
    item.SecondaryActivate(5, 6);
    item.Scroll(120, QStringLiteral("vertical"));
    EXPECT_EQ(activated.count(), 0);
    EXPECT_EQ(menu.count(), 0);

    item.Activate(5, 6);
    EXPECT_EQ(activated.count(), 1);
    item.ContextMenu(1200, 20);
    ASSERT_EQ(menu.count(), 1);
    // The two integers of the call arrive as one point in the signal, unchanged.
    EXPECT_EQ(menu.at(0).at(0).toPoint(), QPoint(1200, 20));
}

TEST_F(StatusNotifierItemTest, ChangesAreAnnouncedOnlyWhileRegistered) {
    QSignalSpy newIcon(&item, &StatusNotifierItem::NewIcon);
    QSignalSpy newToolTip(&item, &StatusNotifierItem::NewToolTip);
    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    item.setIcon(QIcon(picture));
    item.setToolTip(QStringLiteral("Zelvar"));
    EXPECT_EQ(newIcon.count(), 0);
    EXPECT_EQ(newToolTip.count(), 0);
    EXPECT_EQ(item.iconPixmap().size(), 1) << "the host reads the icon all the same";

    // From here each real change must give one signal. An extra NewIcon from the registration
    // itself, on top of the one from setIcon, would break the count of 1 below.
    item.setAnnounced(true);
    item.setIcon(QIcon(picture));
    item.setToolTip(QStringLiteral("0h 0m 1s"));
    // The first text differs from the stored "Zelvar" and is told; this one equals what is stored
    // and is not.
    item.setToolTip(QStringLiteral("0h 0m 1s"));
    EXPECT_EQ(newIcon.count(), 1);
    EXPECT_EQ(newToolTip.count(), 1) << "an unchanged tooltip is not announced again";
}

}  // namespace
}  // namespace zelvar::platform
