// The system tray over its two kinds of tray, on fakes: the StatusNotifier
// tray is preferred, the XEmbed tray is made only once no StatusNotifier host
// is there, and the icon moves to whichever tray is there as they come and
// go.
#include "qt/platform/system_tray.h"

#include <QMenu>
#include <QPixmap>
#include <QSignalSpy>
#include <memory>

#include <gtest/gtest.h>

#include "tests/fakes/fake_tray.h"

namespace zelvar::platform {
namespace {

class SystemTrayTest : public testing::Test {
protected:
    // The two trays as the desktop has them when the tray is made.
    void make(bool statusNotifierHost, bool xembedHost) {
        auto statusNotifier = std::make_unique<fakes::FakeTray>(statusNotifierHost);
        sni = statusNotifier.get();
        xembedHostAtFirst = xembedHost;
        tray = std::make_unique<SystemTray>(
            std::move(statusNotifier), [this] { return sni->isAvailable() || refusingHostThere; },
            [this] {
                ++xembedsMade;
                auto made = std::make_unique<fakes::FakeTray>(xembedHostAtFirst);
                xembed = made.get();
                return made;
            });
        availability = std::make_unique<QSignalSpy>(tray.get(), &Tray::availabilityChanged);
    }

    // Where the icon is: "sni", "xembed" or "none".
    std::string iconIn() const {
        const bool inSni = sni->wanted;
        const bool inXembed = xembed != nullptr && xembed->wanted;
        EXPECT_FALSE(inSni && inXembed) << "the icon is in both trays";
        return inSni ? "sni" : inXembed ? "xembed" : "none";
    }

    fakes::FakeTray* sni = nullptr;
    fakes::FakeTray* xembed = nullptr;
    bool xembedHostAtFirst = false;
    // A StatusNotifier host whose watcher refused the icon.
    bool refusingHostThere = false;
    int xembedsMade = 0;
    std::unique_ptr<SystemTray> tray;
    std::unique_ptr<QSignalSpy> availability;
};

TEST_F(SystemTrayTest, AStatusNotifierHostTakesTheIconAndNoXEmbedIconIsMade) {
    make(true, true);
    tray->show();
    EXPECT_EQ(iconIn(), "sni");
    EXPECT_EQ(xembedsMade, 0);
    EXPECT_TRUE(tray->isAvailable());
    EXPECT_TRUE(tray->isIconShown());
    EXPECT_EQ(tray->showingTray(), sni);
}

// A host that has the icon but has not shown it yet, then shows it: each
// change is told, though the tray is there all along, so that a window is
// hidden only into a tray that shows the icon.
TEST_F(SystemTrayTest, WhetherTheHostShowsTheIconIsToldAsItChanges) {
    make(true, false);
    tray->show();
    sni->setAwaited(true);
    EXPECT_TRUE(tray->isAvailable());
    EXPECT_FALSE(tray->isIconShown());
    EXPECT_TRUE(tray->isIconAwaited());
    EXPECT_EQ(availability->count(), 1);

    sni->setAwaited(false);
    EXPECT_TRUE(tray->isIconShown());
    EXPECT_FALSE(tray->isIconAwaited());
    EXPECT_EQ(availability->count(), 2);

    sni->setAwaited(false);
    EXPECT_EQ(availability->count(), 2) << "nothing changed, nothing told";
}

TEST_F(SystemTrayTest, WithoutAStatusNotifierHostTheXEmbedTrayTakesTheIcon) {
    make(false, true);
    EXPECT_EQ(xembedsMade, 1);
    tray->show();
    EXPECT_EQ(iconIn(), "xembed");
    EXPECT_TRUE(tray->isIconShown());
}

TEST_F(SystemTrayTest, WithNoHostAtAllTheIconWaitsAndIsNotShown) {
    make(false, false);
    tray->show();
    EXPECT_EQ(iconIn(), "none");
    EXPECT_FALSE(tray->isAvailable());
    EXPECT_FALSE(tray->isIconShown());

    xembed->setAvailable(true);
    EXPECT_EQ(iconIn(), "xembed");
    ASSERT_EQ(availability->count(), 1);
    EXPECT_TRUE(availability->at(0).at(0).toBool());
}

TEST_F(SystemTrayTest, TheIconMovesToAStatusNotifierHostThatComesAndBackWhenItGoes) {
    make(false, true);
    tray->show();
    ASSERT_EQ(iconIn(), "xembed");

    sni->setAvailable(true);
    EXPECT_EQ(iconIn(), "sni");
    sni->setAvailable(false);
    EXPECT_EQ(iconIn(), "xembed");
    sni->setAvailable(true);
    EXPECT_EQ(iconIn(), "sni");
    // A tray was there all the time: the window may stay in the tray.
    EXPECT_EQ(availability->count(), 0);
    EXPECT_TRUE(tray->isIconShown());
    EXPECT_EQ(xembedsMade, 1);
}

TEST_F(SystemTrayTest, TheXEmbedTrayIsMadeWhenTheStatusNotifierHostFirstGoesWithWhatTheIconHas) {
    make(true, true);
    QMenu menu;
    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    const QIcon icon(picture);
    tray->setIcon(icon);
    tray->setToolTip(QStringLiteral("0h 1m 2s"));
    tray->setContextMenu(&menu);
    tray->show();
    ASSERT_EQ(xembedsMade, 0);

    sni->setAvailable(false);
    ASSERT_EQ(xembedsMade, 1);
    EXPECT_EQ(iconIn(), "xembed");
    EXPECT_EQ(xembed->icon.cacheKey(), icon.cacheKey());
    EXPECT_EQ(xembed->toolTip, QStringLiteral("0h 1m 2s"));
    EXPECT_EQ(xembed->menu, &menu);
    EXPECT_EQ(availability->count(), 0);

    sni->setAvailable(true);
    sni->setAvailable(false);
    EXPECT_EQ(xembedsMade, 1);
}

TEST_F(SystemTrayTest, NoXEmbedTrayIsMadeWhileAStatusNotifierHostRefusesTheIcon) {
    // Made then, Qt's tray icon would go to that host as well.
    make(true, true);
    tray->show();
    refusingHostThere = true;
    sni->setAvailable(false);
    EXPECT_EQ(xembedsMade, 0);
    EXPECT_EQ(iconIn(), "none");
    EXPECT_FALSE(tray->isIconShown());
    ASSERT_EQ(availability->count(), 1);

    // The host goes: now the XEmbed tray may be made, and takes the icon.
    refusingHostThere = false;
    sni->setAvailable(false);
    EXPECT_EQ(xembedsMade, 1);
    EXPECT_EQ(iconIn(), "xembed");
    EXPECT_TRUE(tray->isIconShown());
}

TEST_F(SystemTrayTest, TheLastHostGoingAndOneComingBackAreTold) {
    make(true, false);
    tray->show();
    sni->setAvailable(false);
    EXPECT_EQ(iconIn(), "none");
    EXPECT_FALSE(tray->isIconShown());
    sni->setAvailable(true);
    EXPECT_EQ(iconIn(), "sni");
    ASSERT_EQ(availability->count(), 2);
    EXPECT_FALSE(availability->at(0).at(0).toBool());
    EXPECT_TRUE(availability->at(1).at(0).toBool());
}

TEST_F(SystemTrayTest, AHiddenIconIsInNeitherTrayWhateverComes) {
    make(false, true);
    tray->show();
    tray->hide();
    EXPECT_EQ(iconIn(), "none");
    sni->setAvailable(true);
    sni->setAvailable(false);
    EXPECT_EQ(iconIn(), "none");
    EXPECT_TRUE(tray->isAvailable());
    EXPECT_FALSE(tray->isIconShown());
}

TEST_F(SystemTrayTest, TheIconTooltipAndMenuReachBothTrays) {
    make(false, true);
    QMenu menu;
    QPixmap picture(16, 16);
    picture.fill(Qt::yellow);
    const QIcon icon(picture);
    tray->setIcon(icon);
    tray->setToolTip(QStringLiteral("Zelvar"));
    tray->setContextMenu(&menu);
    for (const fakes::FakeTray* each : {sni, xembed}) {
        EXPECT_EQ(each->icon.cacheKey(), icon.cacheKey());
        EXPECT_EQ(each->toolTip, QStringLiteral("Zelvar"));
        EXPECT_EQ(each->menu, &menu);
    }
}

TEST_F(SystemTrayTest, AnActivationFromEitherTrayReachesTheProgram) {
    make(false, true);
    QSignalSpy activations(tray.get(), &Tray::activated);
    xembed->activate();
    sni->activate();
    EXPECT_EQ(activations.count(), 2);
}

// A notice goes where the icon is, and nowhere while the icon is in no tray.
TEST_F(SystemTrayTest, AMessageGoesToTheTrayThatShowsTheIcon) {
    make(false, false);
    tray->show();
    tray->showMessage(QStringLiteral("Zelvar"), QStringLiteral("before any tray"));
    xembed->setAvailable(true);
    tray->showMessage(QStringLiteral("Zelvar"), QStringLiteral("in the XEmbed tray"));
    sni->setAvailable(true);
    tray->showMessage(QStringLiteral("Zelvar"), QStringLiteral("in the StatusNotifier tray"));

    using Message = std::pair<QString, QString>;
    EXPECT_EQ(
        xembed->messages,
        std::vector<Message>({{QStringLiteral("Zelvar"), QStringLiteral("in the XEmbed tray")}}));
    EXPECT_EQ(sni->messages,
              std::vector<Message>(
                  {{QStringLiteral("Zelvar"), QStringLiteral("in the StatusNotifier tray")}}));
}

}  // namespace
}  // namespace zelvar::platform
