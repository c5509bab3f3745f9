// Minimize to the tray on a fake tray: a minimize hides the window only while
// the icon is really shown, a start in the tray, restore (also where the
// display server never tells of a minimize), and a tray host that comes or
// goes while the program runs.
#include "qt/ui/minimize_to_tray.h"

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include "tests/fakes/fake_tray.h"
#include "tests/qt/ui/carried_to_tray.h"

namespace zelvar::ui {
namespace {

// Counts the showings of the window, when the main window's FormShow runs.
// A window coming back from the minimized state also gets a spontaneous show
// event from the platform, which is no showing of the program's.
class ShowCounter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && !event->spontaneous()) {
            ++shows;
        }
        return QObject::eventFilter(watched, event);
    }
    int shows = 0;
};

// A window of its own with a tray of its own that shows the icon, for the
// cases of a table.
struct WindowWithTray {
    WindowWithTray() { tray.show(); }
    fakes::FakeTray tray{true};
    QWidget window;
    testing::CarriedToTray policy{window, tray};
};

class MinimizeToTrayTest : public ::testing::Test {
protected:
    MinimizeToTrayTest() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        window.move(193, 107);
        window.installEventFilter(&showCounter);
        tray.show();
    }

    // Lets the queued work of a state change run; nothing waits on time.
    static void settle() { QCoreApplication::processEvents(); }

    void showAndMinimize() {
        window.show();
        settle();
        window.showMinimized();
        settle();
    }

    void expectShownNormally() {
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.windowState(), Qt::WindowNoState);
        EXPECT_EQ(window.pos(), QPoint(193, 107));
    }

    QWidget window;
    QLineEdit* first = new QLineEdit;
    QLineEdit* second = new QLineEdit;
    ShowCounter showCounter;
    fakes::FakeTray tray{true};
    testing::CarriedToTray policy{window, tray};
};

TEST_F(MinimizeToTrayTest, AMinimizeHidesTheWindowWhileTheIconIsShown) {
    showAndMinimize();
    EXPECT_TRUE(window.isMinimized());
    EXPECT_TRUE(window.isHidden());
}

TEST_F(MinimizeToTrayTest, WithoutAShownIconAMinimizeStaysOnTheTaskbar) {
    struct Case {
        const char* what;
        bool hostPresent;
        bool iconWanted;
    };
    const Case cases[] = {{"no tray host", false, true}, {"icon taken out", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fakes::FakeTray otherTray(c.hostPresent);
        QWidget otherWindow;
        testing::CarriedToTray otherPolicy(otherWindow, otherTray);
        if (c.iconWanted) {
            otherTray.show();
        }
        otherWindow.show();
        otherWindow.showMinimized();
        settle();
        EXPECT_TRUE(otherWindow.isMinimized());
        EXPECT_TRUE(otherWindow.isVisible());
    }
}

TEST_F(MinimizeToTrayTest, RestoreBringsTheWindowBackInFrontWithItsFocus) {
    window.show();
    QApplication::setActiveWindow(&window);
    second->setFocus();
    settle();
    showAndMinimize();
    ASSERT_TRUE(window.isHidden());

    policy.restore();
    settle();
    expectShownNormally();
    // The offscreen platform grants no activation of a window shown again;
    // a window manager does, and then the focus is where it was.
    QApplication::setActiveWindow(&window);
    EXPECT_EQ(QApplication::focusWidget(), second);
}

TEST_F(MinimizeToTrayTest, RestoreDoesNothingAtAllWhenNotMinimized) {
    QWidget other;
    window.show();
    other.show();
    QApplication::setActiveWindow(&other);
    settle();
    const int shows = showCounter.shows;

    policy.restore();
    settle();
    EXPECT_EQ(QApplication::activeWindow(), &other);
    EXPECT_EQ(window.windowState(), Qt::WindowNoState);
    EXPECT_EQ(showCounter.shows, shows);

    window.hide();
    policy.restore();
    settle();
    EXPECT_TRUE(window.isHidden());
}

TEST_F(MinimizeToTrayTest, WhereMinimizingIsNeverToldARestoreAlwaysShowsAndActivates) {
    // Wayland: the window may be minimized without the program knowing.
    QWidget otherWindow;
    otherWindow.move(193, 107);
    testing::CarriedToTray otherPolicy(otherWindow, tray,
                                       testing::CarriedToTray::MinimizeReports::NotTold);
    QWidget other;
    otherWindow.show();
    other.show();
    QApplication::setActiveWindow(&other);
    settle();
    ASSERT_FALSE(otherPolicy.isMinimized());

    otherPolicy.restore();
    settle();
    EXPECT_TRUE(otherWindow.isVisible());
    EXPECT_EQ(otherWindow.windowState(), Qt::WindowNoState);
    EXPECT_EQ(QApplication::activeWindow(), &otherWindow);

    otherWindow.hide();
    otherPolicy.restore();
    settle();
    EXPECT_TRUE(otherWindow.isVisible());
    EXPECT_EQ(otherWindow.pos(), QPoint(193, 107));
}

TEST_F(MinimizeToTrayTest, ARestoreBeforeTheHideKeepsTheWindowShown) {
    window.show();
    settle();
    window.showMinimized();
    policy.restore();
    settle();
    expectShownNormally();
}

TEST_F(MinimizeToTrayTest, AStartInTheTrayShowsNoWindowUntilRestored) {
    policy.startMinimized();
    policy.showAtStart();
    settle();
    EXPECT_TRUE(window.isHidden());
    EXPECT_TRUE(policy.isMinimized());
    EXPECT_EQ(showCounter.shows, 0);

    policy.restore();
    settle();
    expectShownNormally();
    EXPECT_EQ(showCounter.shows, 1);

    window.showMinimized();
    settle();
    EXPECT_TRUE(window.isHidden());
}

TEST_F(MinimizeToTrayTest, AStartInTheTrayWithoutATrayStartsMinimizedOnTheTaskbar) {
    tray.setAvailable(false);
    policy.startMinimized();
    policy.showAtStart();
    settle();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.isMinimized());
}

TEST_F(MinimizeToTrayTest, ATrayThatAppearsLaterTakesTheMinimizedWindowAndTheNextMinimize) {
    tray.setAvailable(false);
    policy.startMinimized();
    policy.showAtStart();
    settle();
    ASSERT_TRUE(window.isVisible()) << "minimized on the taskbar while no tray is there";

    tray.setAvailable(true);
    settle();
    EXPECT_TRUE(window.isHidden()) << "the start in the tray ends up in the tray";
    EXPECT_TRUE(policy.isMinimized());

    policy.restore();
    settle();
    expectShownNormally();

    window.showMinimized();
    settle();
    EXPECT_TRUE(window.isHidden());
}

TEST_F(MinimizeToTrayTest, AWindowInTheTrayComesBackMinimizedWhenTheTrayGoes) {
    struct Case {
        const char* what;
        bool shownBefore;
    };
    const Case cases[] = {{"minimized into the tray", true}, {"started in the tray", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WindowWithTray other;
        auto& [otherTray, otherWindow, otherPolicy] = other;
        if (c.shownBefore) {
            otherWindow.show();
            otherWindow.showMinimized();
        } else {
            otherPolicy.startMinimized();
            otherPolicy.showAtStart();
        }
        settle();
        ASSERT_TRUE(otherWindow.isHidden());

        otherTray.setAvailable(false);
        settle();
        EXPECT_TRUE(otherWindow.isVisible());
        EXPECT_TRUE(otherWindow.isMinimized());

        otherPolicy.restore();
        settle();
        EXPECT_TRUE(otherWindow.isVisible());
        EXPECT_EQ(otherWindow.windowState(), Qt::WindowNoState);
    }
}

// What the window manager says of a hidden window: xfwm4 marks it Withdrawn
// and openbox deletes its WM_STATE, and Qt then calls it no longer minimized;
// another may leave it minimized. The program hid it, and it stays hidden
// until the icon, "Obnoviť" or a tray that goes away brings it back.
TEST_F(MinimizeToTrayTest, AWindowInTheTrayComesBackWhateverTheWindowManagerSaysOfIt) {
    struct Case {
        const char* what;
        Qt::WindowStates reported;
        bool trayGoes;
    };
    const Case cases[] = {
        {"said normal, restored from the icon", Qt::WindowNoState, false},
        {"said minimized, restored from the icon", Qt::WindowMinimized, false},
        {"said normal, the tray goes away", Qt::WindowNoState, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WindowWithTray other;
        auto& [otherTray, otherWindow, otherPolicy] = other;
        otherWindow.show();
        settle();
        otherWindow.showMinimized();
        settle();
        ASSERT_TRUE(otherWindow.isHidden());

        otherWindow.setWindowState(c.reported);
        settle();
        EXPECT_TRUE(otherWindow.isHidden());
        EXPECT_TRUE(otherPolicy.isMinimized());

        if (c.trayGoes) {
            otherTray.setAvailable(false);
            settle();
            EXPECT_TRUE(otherWindow.isVisible());
            EXPECT_TRUE(otherWindow.isMinimized());
        } else {
            otherPolicy.restore();
            settle();
            EXPECT_TRUE(otherWindow.isVisible());
            EXPECT_EQ(otherWindow.windowState(), Qt::WindowNoState);
            EXPECT_FALSE(otherPolicy.isMinimized());
        }
    }
}

// A StatusNotifier host that has been given the icon but not shown it yet:
// a start in the tray neither flashes on the taskbar nor trusts a host that
// never shows the icon (a watcher left without its panel).
TEST_F(MinimizeToTrayTest, AStartInTheTrayWaitsForTheHostToShowTheIcon) {
    for (const bool shownInTheEnd : {true, false}) {
        SCOPED_TRACE(shownInTheEnd ? "the host shows it" : "no host ever shows it");
        WindowWithTray other;
        auto& [otherTray, otherWindow, otherPolicy] = other;
        otherTray.setAwaited(true);
        otherPolicy.startMinimized();
        otherPolicy.showAtStart();
        settle();
        EXPECT_TRUE(otherWindow.isHidden());

        if (shownInTheEnd) {
            otherTray.setAwaited(false);
        } else {
            otherTray.setAvailable(false);
        }
        settle();
        EXPECT_EQ(otherWindow.isHidden(), shownInTheEnd);
        EXPECT_TRUE(otherPolicy.isMinimized());
    }
}

TEST_F(MinimizeToTrayTest, AMinimizeStaysOnTheTaskbarWhileTheIconIsOnlyAwaited) {
    tray.setAwaited(true);
    showAndMinimize();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.isMinimized());

    tray.setAwaited(false);
    settle();
    EXPECT_TRUE(window.isHidden());
}

}  // namespace
}  // namespace zelvar::ui
