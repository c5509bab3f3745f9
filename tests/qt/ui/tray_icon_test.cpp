// TrayIcon1 on a fake tray: what enters the tray at start, the menu, the
// blinking driven through the cycle timer's handler, the hint, and the icon
// leaving the tray at the end.
#include "qt/ui/tray_icon.h"

#include <map>
#include <memory>
#include <string>

#include <QAction>
#include <QImage>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

#include "form/tray_icon_form.h"
#include "tests/fakes/fake_tray.h"

namespace zelvar::ui {
namespace {

// The member order matters: the widget and the fake tray are built before the icon that uses them
// and destroyed after it. The icon is also a child of the owner, so it has to go first through its
// unique_ptr; it then drops out of the owner's children and is not deleted a second time.
class TrayIconTest : public testing::Test {
protected:
    QWidget owner;
    fakes::FakeTray tray;
    std::unique_ptr<TTrayIcon> trayIcon = std::make_unique<TTrayIcon>(tray, &owner);

    // A cache key identifies an icon's shared contents and survives copying, so equal keys mean
    // the tray holds that very image from the list, not just one that looks the same.
    qint64 shownImage() const { return tray.icon.cacheKey(); }
    qint64 image(std::size_t index) const { return trayIcon->ImageList1()[index].cacheKey(); }
};

TEST_F(TrayIconTest, EntersTheTrayWithTheFirstImageTheHintAndTheMenu) {
    EXPECT_EQ(owner.findChild<TTrayIcon*>(QStringLiteral("TrayIcon1")), trayIcon.get());
    EXPECT_TRUE(tray.wanted);
    EXPECT_EQ(trayIcon->IconIndex(), 0);
    EXPECT_EQ(shownImage(), image(0));
    EXPECT_EQ(tray.toolTip, QStringLiteral("Zelvar"));
    EXPECT_EQ(trayIcon->Hint(), QStringLiteral("Zelvar"));
    EXPECT_EQ(tray.menu, trayIcon->PopupMenu1());
    EXPECT_EQ(owner.findChild<QMenu*>(QStringLiteral("PopupMenu1")), trayIcon->PopupMenu1());
}

TEST_F(TrayIconTest, TheMenuIsTheFormsEntriesInOrderAsPlainItems) {
    const auto expected = form::TrayIcon1().menu;
    QMenu& menu = *trayIcon->PopupMenu1();
    const QList<QAction*> items = menu.actions();
    // Fatal on a mismatch, because the loop below indexes the expected entries by the position in
    // the menu and would run past their end.
    ASSERT_EQ(static_cast<std::size_t>(items.size()), expected.size());
    EXPECT_EQ(menu.defaultAction(), nullptr);
    for (qsizetype i = 0; i < items.size(); ++i) {
        const form::MenuItem& want = expected[static_cast<std::size_t>(i)];
        const QAction& item = *items[i];
        SCOPED_TRACE(want.name);
        EXPECT_EQ(item.objectName().toStdString(), want.name);
        EXPECT_EQ(item.isSeparator(), form::IsSeparator(want));
        // A separator must carry no text, whatever caption its form entry has.
        EXPECT_EQ(item.text().toStdString(), form::IsSeparator(want) ? "" : want.caption);
        EXPECT_TRUE(item.isEnabled());
        EXPECT_TRUE(item.isVisible());
        EXPECT_FALSE(item.isCheckable());
        EXPECT_TRUE(item.shortcut().isEmpty());
        EXPECT_TRUE(item.icon().isNull());
    }
}

TEST_F(TrayIconTest, EachItemTellsItsOwnNameOnlyAndTheHostsActivationIsTheDoubleClick) {
    QSignalSpy chosen(trayIcon.get(), &TTrayIcon::entryChosen);
    QSignalSpy doubleClicked(trayIcon.get(), &TTrayIcon::doubleClicked);
    for (const char* item : {"Obnovi1", "Oprograme1", "Aktivova1", "Deaktivova1", "Koniec1"}) {
        SCOPED_TRACE(item);
        QAction* action = owner.findChild<QAction*>(QString::fromLatin1(item));
        ASSERT_NE(action, nullptr);
        action->trigger();
        // The count must be one before takeFirst, which also empties the spy, so each round starts
        // from zero and a signal sent twice or by another item shows up here.
        ASSERT_EQ(chosen.count(), 1);
        EXPECT_EQ(chosen.takeFirst().at(0).toString(), QString::fromLatin1(item));
    }
    EXPECT_EQ(doubleClicked.count(), 0);

    // The fake plays the tray host here. Its activation must arrive as doubleClicked alone, just
    // as the five menu choices above gave no doubleClicked.
    tray.activate();
    EXPECT_EQ(doubleClicked.count(), 1);
    EXPECT_EQ(chosen.count(), 0);
}

TEST_F(TrayIconTest, EveryStepSwitchesToTheOtherOfTheTwoImagesMadeOnce) {
    const qint64 first = image(0);
    const qint64 second = image(1);
    ASSERT_NE(first, second);
    // The icon starts at index 0, so the first step must give 1, and five steps cover the way back
    // to 0 twice.
    const int expectedIndex[] = {1, 0, 1, 0, 1};
    for (const int index : expectedIndex) {
        trayIcon->CycleTimerTimer();
        EXPECT_EQ(trayIcon->IconIndex(), index);
        EXPECT_EQ(shownImage(), index == 0 ? first : second);
    }
    // Unchanged keys after five steps show that the images were reused, not drawn again for each
    // blink.
    EXPECT_EQ(image(0), first);
    EXPECT_EQ(image(1), second);
    // One change for the icon set at the start and one for each of the five steps, so six in all.
    EXPECT_EQ(tray.iconChanges, 1 + static_cast<int>(std::size(expectedIndex)));
}

TEST_F(TrayIconTest, TheCycleTimerStepsEvery800MillisecondsForTheWholeRun) {
    QTimer* timer = trayIcon->findChild<QTimer*>(QStringLiteral("CycleTimer"));
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_FALSE(timer->isSingleShot());
    EXPECT_EQ(timer->intervalAsDuration(), std::chrono::milliseconds(800));
    // The timeout is raised by name, since QTimer keeps this signal private, and so the test need
    // not wait 800 ms. The index moves only if the timer is really connected to the step.
    QMetaObject::invokeMethod(timer, "timeout");
    EXPECT_EQ(trayIcon->IconIndex(), 1);
    EXPECT_EQ(shownImage(), image(1));
}

TEST_F(TrayIconTest, ANewHintReachesTheTrayAtOnce) {
    trayIcon->setHint(QStringLiteral("1h 2m 3s"));
    EXPECT_EQ(tray.toolTip, QStringLiteral("1h 2m 3s"));
    EXPECT_EQ(trayIcon->Hint(), QStringLiteral("1h 2m 3s"));
    // A blink changes the icon and must not put the earlier hint back.
    trayIcon->CycleTimerTimer();
    EXPECT_EQ(tray.toolTip, QStringLiteral("1h 2m 3s"));
}

TEST_F(TrayIconTest, TheIconLeavesTheTrayAtTheEnd) {
    trayIcon.reset();
    EXPECT_FALSE(tray.wanted);
    EXPECT_EQ(tray.menu, nullptr);
    // The menu was findable under the owner at the start, so it must be gone as soon as the icon
    // is destroyed, not only when the owner is.
    EXPECT_EQ(owner.findChild<QMenu*>(), nullptr);
}

// The pictures, sampled at points of the 16 x 16 design, at the list's own
// size and at a large one.
TEST(TrayImagesTest, TheRedCrossAndTheYellowExclamationMark) {
    enum class Looks { Transparent, Red, White, Grey, Yellow, Black };
    const auto looks = [](QColor c) {
        // Transparency is decided first, because the colour channels of a fully transparent pixel
        // say nothing about the picture.
        if (c.alpha() == 0)
            return Looks::Transparent;
        if (c.red() > 180 && c.green() < 60 && c.blue() < 60)
            return Looks::Red;
        if (c.red() > 200 && c.green() > 200 && c.blue() > 200)
            return Looks::White;
        if (c.red() > 200 && c.green() > 180 && c.blue() < 80)
            return Looks::Yellow;
        if (c.red() < 60 && c.green() < 60 && c.blue() < 60)
            return Looks::Black;
        // Grey comes last because white and black have near-equal channels too: 230, 230, 230 has
        // already left as white and 30, 30, 30 as black, while 128, 128, 128 gets here.
        if (std::abs(c.red() - c.green()) < 20 && std::abs(c.green() - c.blue()) < 20)
            return Looks::Grey;
        return Looks::Transparent;  // an edge mix: never expected below
    };
    struct Sample {
        std::size_t image;
        double x, y;  // on the 16 x 16 design
        Looks expected;
    };
    const Sample samples[] = {
        {0, 7.5, 7.5, Looks::White},        {0, 7.5, 3.5, Looks::Red},
        {0, 3.5, 7.5, Looks::Red},          {0, 13.5, 10.5, Looks::Grey},
        {0, 0.5, 15.5, Looks::Transparent}, {1, 7.5, 5.5, Looks::Black},
        {1, 8.5, 11.5, Looks::Black},       {1, 3.5, 8.5, Looks::Yellow},
        {1, 12.5, 8.5, Looks::Yellow},      {1, 0.5, 0.5, Looks::Transparent},
    };
    const TrayImageList images = makeTrayImages();
    for (const int size : {16, 48}) {
        for (const QIcon& icon : images) {
            // The size must be among the icon's own, so that the samples below read a picture made
            // for it and not a scaled one.
            EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
        }
        for (const Sample& s : samples) {
            const QImage picture = images[s.image].pixmap(size, size).toImage();
            ASSERT_EQ(picture.size(), QSize(size, size));
            // Design coordinates end in .5 to hit the middle of a design pixel. For 7.5, size 16
            // gives pixel 7, and size 48 gives 22.5, cut to 22, the middle of the block 21 to 23.
            const int px = static_cast<int>(s.x * size / 16);
            const int py = static_cast<int>(s.y * size / 16);
            EXPECT_EQ(looks(picture.pixelColor(px, py)), s.expected)
                << "image " << s.image << " at " << s.x << "," << s.y << " size " << size;
        }
    }
}

}  // namespace
}  // namespace zelvar::ui
