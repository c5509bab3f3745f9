// The XEmbed tray over QSystemTrayIcon, on the offscreen platform: which activations
// reach the program, and how a wanted icon follows a tray host that comes and
// goes. The host's presence is told by the test through the probe.
#include "qt/platform/xembed_tray.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

namespace zelvar::platform {
namespace {

class XEmbedTrayTest : public testing::Test {
protected:
    // Finds Qt's icon among the children of the tray, so XEmbedTray must keep it as its QObject
    // child.
    QSystemTrayIcon& qtIcon() { return *tray.findChild<QSystemTrayIcon*>(); }
    // Changing the flag alone tells the tray nothing. The check that follows stands in for a tick
    // of the poll timer, so no test has to wait for one.
    void hostAppears() {
        hostPresent = true;
        tray.checkAvailability();
    }
    void hostGoes() {
        hostPresent = false;
        tray.checkAvailability();
    }

    // The order of these members matters: the probe reads hostPresent through `this`, so the flag
    // must be set before the tray is made, and the spy needs a finished tray to connect to.
    bool hostPresent = false;
    XEmbedTray tray{[this] { return hostPresent; }};
    QSignalSpy availability{&tray, &Tray::availabilityChanged};
};

TEST_F(XEmbedTrayTest, OnlyADoubleClickActivatesTheProgram) {
    struct Case {
        QSystemTrayIcon::ActivationReason reason;
        int doubleClicks;
    };
    const Case cases[] = {
        {QSystemTrayIcon::Trigger, 0},     {QSystemTrayIcon::MiddleClick, 0},
        {QSystemTrayIcon::Context, 0},     {QSystemTrayIcon::Unknown, 0},
        {QSystemTrayIcon::DoubleClick, 1},
    };
    for (const Case& c : cases) {
        // A fresh spy for each reason keeps the counts from adding up across the cases.
        QSignalSpy doubleClicks(&tray, &Tray::activated);
        emit qtIcon().activated(c.reason);
        EXPECT_EQ(doubleClicks.count(), c.doubleClicks) << "reason " << c.reason;
    }
}

TEST_F(XEmbedTrayTest, AWantedIconWaitsForAHostAndEntersWhenOneAppears) {
    tray.show();
    EXPECT_FALSE(tray.isAvailable());
    EXPECT_FALSE(tray.isIconShown());
    // Qt's own icon is checked too, because the tray's answer alone would not show that the icon
    // was really held back.
    EXPECT_FALSE(qtIcon().isVisible());

    hostAppears();
    ASSERT_EQ(availability.count(), 1);
    EXPECT_TRUE(availability.at(0).at(0).toBool());
    EXPECT_TRUE(tray.isIconShown());
    EXPECT_TRUE(qtIcon().isVisible());
}

TEST_F(XEmbedTrayTest, TheIconComesBackWhenTheHostIsRestarted) {
    hostAppears();
    tray.show();
    ASSERT_TRUE(tray.isIconShown());

    hostGoes();
    EXPECT_FALSE(tray.isIconShown());
    EXPECT_FALSE(qtIcon().isVisible());

    hostAppears();
    EXPECT_TRUE(tray.isIconShown());
    EXPECT_TRUE(qtIcon().isVisible());
    // Appearing, going and appearing again make three signals; the one at index 1 is the going and
    // carries false.
    ASSERT_EQ(availability.count(), 3);
    EXPECT_FALSE(availability.at(1).at(0).toBool());
}

TEST_F(XEmbedTrayTest, AHiddenIconStaysOutWhenAHostAppears) {
    tray.show();
    // Hiding withdraws the wish for an icon but not the watch for a host, so the tray still
    // becomes available below.
    tray.hide();
    hostAppears();
    EXPECT_TRUE(tray.isAvailable());
    EXPECT_FALSE(tray.isIconShown());
    EXPECT_FALSE(qtIcon().isVisible());
}

TEST_F(XEmbedTrayTest, APollWithoutAChangeTellsNothing) {
    // No host was there at the start and none is now, so this check is silent. Only the appearance
    // counts, and the check after it finds nothing new.
    tray.checkAvailability();
    hostAppears();
    tray.checkAvailability();
    EXPECT_EQ(availability.count(), 1);
}

TEST_F(XEmbedTrayTest, ThePollTimerChecksTheHostSlowlyForTheWholeRun) {
    QTimer* poll = tray.findChild<QTimer*>();
    ASSERT_NE(poll, nullptr);
    EXPECT_TRUE(poll->isActive());
    EXPECT_FALSE(poll->isSingleShot());
    EXPECT_EQ(poll->intervalAsDuration(), XEmbedTray::kPollInterval);

    // Set directly and not through hostAppears(), which would check by itself; so the one signal
    // can only come from the timer's connection.
    hostPresent = true;
    QMetaObject::invokeMethod(poll, "timeout");
    EXPECT_EQ(availability.count(), 1);
}

TEST_F(XEmbedTrayTest, TheIconTooltipAndMenuGoToTheSystemIcon) {
    QMenu menu;
    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    const QIcon icon(picture);
    tray.setIcon(icon);
    tray.setToolTip(QStringLiteral("0h 1m 2s"));
    tray.setContextMenu(&menu);
    // QIcon has no equality operator. Copies share their cache key, so equal keys mean the same
    // icon arrived.
    EXPECT_EQ(qtIcon().icon().cacheKey(), icon.cacheKey());
    EXPECT_EQ(qtIcon().toolTip(), QStringLiteral("0h 1m 2s"));
    EXPECT_EQ(qtIcon().contextMenu(), &menu);
}

}  // namespace
}  // namespace zelvar::platform
