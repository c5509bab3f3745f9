// The main window with its tray icon on a fake tray: the menu reaching the
// window's handlers, restore, the start in the tray, the tooltip written by
// the schedule, a desktop without a tray, and the dialogs and boxes being
// modal to the main window so that the tray's own window keeps its input.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <functional>

#include "qt/ui/exception_handler.h"
#include "qt/ui/tray_icon.h"
#include "tests/qt/ui/program_fixture.h"
#include "tests/support/modal_watch.h"

namespace zelvar::ui {
namespace {

using zelvar::testing::ModalWatch;

// The fixture has no SetUp of its own: each test calls start() itself, because the registry
// values, the clock and the tray's availability have to be in place before the program reads them.
class MainWindowTray : public zelvar::testing::ProgramTest {
protected:
    // A start in the tray from the saved settings, shown as at start-up.
    void startInTheTray() {
        plantSavedSettings();
        // Planted after the general settings so that this value stands whatever they hold, and
        // before start(), which loads it.
        registry.plantString("Tray", "1");
        start();
        windows->ShowMainWindow();
        settle();
    }

    // Finds the item by its object name in the tray icon's menu, not by its caption. A failed
    // ASSERT leaves only this helper, so the calling test goes on and reports its own expectations
    // as well.
    void choose(const char* item) {
        QAction* action =
            form().TrayIcon1->PopupMenu1()->findChild<QAction*>(QString::fromLatin1(item));
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
        // The handler runs once the menu is done with the choice.
        settle();
    }

    // Handles the events pending at the moment and returns; it doesn't wait for a condition to
    // come true.
    static void settle() { QCoreApplication::processEvents(); }

    // The click is addressed to the top-level window, so the widget's centre is mapped into that
    // window's coordinates. The window must have been shown before, since windowHandle() is null
    // until a native window exists.
    static void clickThroughTheWindowSystem(QWidget& widget) {
        QWidget* window = widget.window();
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                          widget.mapTo(window, widget.rect().center()));
    }

    // Compares Qt's view of the window with the controller's own minimized flag, as the two are
    // kept separately and have to agree after a restore.
    void expectShownNormallyAt(QPoint position) {
        EXPECT_TRUE(form().isVisible());
        EXPECT_EQ(form().windowState(), Qt::WindowNoState);
        EXPECT_EQ(form().pos(), position);
        EXPECT_FALSE(form().controller().isMinimized());
    }
};

TEST_F(MainWindowTray, TheIconIsInTheTrayBeforeTheWindowIsShown) {
    plantSavedSettings();
    start();
    EXPECT_EQ(form().findChild<TTrayIcon*>(QStringLiteral("TrayIcon1")), form().TrayIcon1);
    EXPECT_TRUE(tray.wanted);
    EXPECT_FALSE(form().isVisible());
    EXPECT_EQ(tray.toolTip, QStringLiteral("Zelvar"));
    EXPECT_EQ(tray.menu, form().TrayIcon1->PopupMenu1());

    // Destroys the program's windows, so form() must not be used after this; the fake tray belongs
    // to the fixture and can still be asked.
    windows.reset();
    EXPECT_FALSE(tray.wanted) << "the icon leaves the tray at the end";
}

TEST_F(MainWindowTray, EachItemRunsItsHandlerAlsoWithItsButtonDisabledAndTheWindowHidden) {
    // One menu item, the schedule's state to start from, the button with the same task, and the
    // test of the outcome. The button is a pointer to member because each pass starts the program
    // anew and has to look it up in the current form.
    struct Case {
        const char* item;
        bool activeBefore;
        QPushButton* TForm1::*button;
        std::function<bool(const TForm1&)> done;
    };
    const Case cases[] = {
        {"Aktivova1", false, &TForm1::Button1,
         [](const TForm1& f) { return f.controller().scheduleState().Aktivne; }},
        {"Deaktivova1", true, &TForm1::Button3,
         [](const TForm1& f) { return !f.controller().scheduleState().Aktivne; }},
        {"Koniec1", false, &TForm1::Button2,
         [](const TForm1& f) { return f.controller().wasClosed(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        plantSavedSettings();
        registry.plantString("Aktivovat", c.activeBefore ? "1" : "0");
        registry.plantString("Hodina", "22");
        start();
        // The state before the choice is the opposite of the expected one, false for "Aktivova1"
        // and true for "Deaktivova1", so the outcome can only come from the item.
        ASSERT_EQ(form().controller().scheduleState().Aktivne, c.activeBefore);
        (form().*c.button)->setEnabled(false);
        ASSERT_TRUE(form().isHidden());

        choose(c.item);
        EXPECT_TRUE(c.done(form()));
        EXPECT_TRUE(form().isHidden());
    }
    // The close from the menu saved the settings.
    EXPECT_EQ(registry.text("Hodina"), "22");
}

TEST_F(MainWindowTray, OProgrameShowsTheAboutBoxAloneWhileTheWindowIsInTheTray) {
    startInTheTray();
    // Starts as true so that the check below fails if the box is never seen, instead of passing on
    // an untouched flag.
    bool mainWindowShown = true;
    ModalWatch<TAboutBox> watch([&](TAboutBox& box) {
        mainWindowShown = form().isVisible();
        box.done(QDialog::Accepted);
    });
    choose("Oprograme1");
    EXPECT_EQ(watch.timesSeen(), 1);
    EXPECT_FALSE(mainWindowShown);
    EXPECT_TRUE(form().isHidden());
    EXPECT_TRUE(form().controller().isMinimized());
}

TEST_F(MainWindowTray, RestoreDoesNothingWhileTheWindowIsShown) {
    plantSavedSettings();
    start();
    showActive();
    // Another window takes the activation, so that a restore which merely raised the main window
    // would show as a change of the active window.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    settle();
    // Showing the window reads the system directory, so this count stands in for runs of FormShow.
    // It is taken after showActive(), whose own reading must not be counted.
    const int directoryReads = directory.calls;

    tray.activate();
    choose("Obnovi1");
    settle();
    EXPECT_EQ(directory.calls, directoryReads) << "FormShow did not run";
    EXPECT_EQ(QApplication::activeWindow(), &other) << "not even brought to the front";
    EXPECT_EQ(form().windowState(), Qt::WindowNoState);
}

TEST_F(MainWindowTray, AStartInTheTrayShowsNothingUntilRestoredThenRunsFormShow) {
    for (const char* item : {"double click", "Obnovi1"}) {
        SCOPED_TRACE(item);
        startInTheTray();
        EXPECT_TRUE(form().isHidden());
        EXPECT_TRUE(form().controller().isMinimized());
        const int directoryReads = directory.calls;

        // The std::string makes this a comparison of the characters; two const char pointers would
        // be compared by address. "double click" is no menu item but selects the tray's own
        // activation.
        if (std::string(item) == "double click") {
            tray.activate();
        } else {
            choose(item);
        }
        settle();
        expectShownNormallyAt({100, 50});
        EXPECT_EQ(directory.calls, directoryReads + 1) << "FormShow ran";

        // From then on a minimize goes into the tray.
        form().showMinimized();
        settle();
        EXPECT_TRUE(form().isHidden());
        EXPECT_TRUE(form().controller().isMinimized());
    }
}

TEST_F(MainWindowTray, KoniecInTheTraySavesThePositionTheWindowHadWhenLastShown) {
    // The coordinates are strings because the registry is compared as text; std::stoi turns them
    // into numbers for Left() and Top().
    struct Case {
        const char* what;
        bool shownAndMoved;
        const char* x;
        const char* y;
    };
    const Case cases[] = {{"never shown: the loaded position", false, "100", "50"},
                          {"moved, then minimized into the tray", true, "140", "90"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startInTheTray();
        if (c.shownAndMoved) {
            form().controller().TrayIcon1DblClick();
            settle();
            form().move(140, 90);
            form().showMinimized();
            settle();
            ASSERT_TRUE(form().isHidden());
        }
        // Checked while the window is hidden: 100 and 50 come from the settings, 140 and 90 from
        // the move made before the minimize.
        EXPECT_EQ(form().Left(), std::stoi(c.x));
        EXPECT_EQ(form().Top(), std::stoi(c.y));
        choose("Koniec1");
        EXPECT_TRUE(form().controller().wasClosed());
        EXPECT_EQ(registry.text("X"), c.x);
        EXPECT_EQ(registry.text("Y"), c.y);
    }
}

TEST_F(MainWindowTray, TheTooltipFollowsAClockTimeScheduleAndNeverAnUptimeOne) {
    plantSavedSettings();
    registry.plantString("Hodina", "22");
    registry.plantString("Minuta", "30");
    registry.plantString("Aktivovat", "1");
    // One minute before the planted 22:30, so the first tick leaves 60 seconds, "0h 1m 0s", and a
    // tick at 22:29:01 leaves 59.
    clock.setTime(22, 29, 0);
    start();
    // The label compared with the tooltip below takes its text only when the window is shown.
    showActive();
    form().controller().TimerTimer();
    EXPECT_EQ(tray.toolTip, QStringLiteral("0h 1m 0s"));
    EXPECT_EQ(tray.toolTip, form().OKolko->text());
    clock.setTime(22, 29, 1);
    form().controller().TimerTimer();
    EXPECT_EQ(tray.toolTip, QStringLiteral("0h 0m 59s"));

    // Deactivated, it keeps its last text; in the uptime mode nothing writes it.
    choose("Deaktivova1");
    // A schedule still running would now write "0h 0m 58s", so the unchanged 59 shows that the
    // tick left the tooltip alone.
    clock.setTime(22, 29, 2);
    form().controller().TimerTimer();
    EXPECT_EQ(tray.toolTip, QStringLiteral("0h 0m 59s"));

    // The first program ends before the settings for the uptime mode are planted, so it can't
    // write over them or over the tray's tooltip.
    windows.reset();
    plantSavedSettings();
    registry.plantString("Vyp", "2");
    registry.plantString("PoHod", "1");
    registry.plantString("Aktivovat", "1");
    start();
    // Without this an inactive schedule would also leave the tooltip at "Zelvar", and the loop
    // would prove nothing about the uptime mode.
    ASSERT_TRUE(form().controller().scheduleState().Aktivne);
    for (std::uint32_t tick : {1000U, 2000U, 3000U}) {
        clock.tickCount = tick;
        form().controller().TimerTimer();
        EXPECT_EQ(tray.toolTip, QStringLiteral("Zelvar"));
    }
    showActive();
    EXPECT_NE(form().OKolko->text(), QStringLiteral("0h 0m 0s")) << "the window's text moves on";
}

TEST_F(MainWindowTray, WithoutATrayTheProgramStaysOnTheTaskbar) {
    tray.setAvailable(false);
    startInTheTray();
    // Qt counts a minimized window as visible, so isVisible() tells the taskbar from the tray,
    // where the window is hidden.
    EXPECT_TRUE(form().isVisible()) << "minimized on the taskbar, not hidden";
    EXPECT_TRUE(form().isMinimized());

    form().controller().TrayIcon1DblClick();  // the taskbar's restore does the same
    settle();
    expectShownNormallyAt({100, 50});
    form().showMinimized();
    settle();
    EXPECT_TRUE(form().isVisible());

    // A tray that appears takes the next minimize.
    tray.setAvailable(true);
    // The window is still minimized from the step above; it has to be restored first for the next
    // minimize to be a change of state.
    form().showNormal();
    settle();
    form().showMinimized();
    settle();
    EXPECT_TRUE(form().isHidden());
}

// The tray icon is a window of its own, outside the main window's family; a
// top-level button stands in for it here. The clicks go through the window
// system's input, where Qt drops what a modal window blocks.
TEST_F(MainWindowTray, AWindowOutsideTheMainWindowKeepsItsInputWhileADialogOrBoxWaits) {
    plantSavedSettings();
    start();
    showActive();
    QPushButton trayStandIn(QStringLiteral("tray"));
    trayStandIn.show();
    // Clicks sent through the window system need a window that is really on the screen, so the
    // test waits for it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&trayStandIn));
    QSignalSpy clicks(&trayStandIn, &QPushButton::clicked);
    QSignalSpy buttonClicks(form().Button1, &QPushButton::clicked);

    bool aboutModalToTheWindow = false;
    ModalWatch<TAboutBox> about([&](TAboutBox& box) {
        aboutModalToTheWindow =
            box.windowModality() == Qt::WindowModal && box.parentWidget() == &form();
        clickThroughTheWindowSystem(trayStandIn);
        clickThroughTheWindowSystem(*form().Button1);
        // The second "O programe..." from the tray, while the box is open.
        Guarded([this] { form().controller().Oprograme1Click(); })();
        box.done(QDialog::Accepted);
    });
    // Runs while the message box raised by the second request is open, on top of the about box,
    // and so adds the second of the two clicks counted below.
    boxes.whileOpen = [&](const zelvar::testing::SeenBox&) {
        clickThroughTheWindowSystem(trayStandIn);
    };
    form().controller().SpeedButton1Click();

    EXPECT_EQ(about.timesSeen(), 1);
    EXPECT_TRUE(aboutModalToTheWindow);
    EXPECT_EQ(buttonClicks.count(), 0) << "the main window is blocked";
    // One click while the about box waits and one while the message box does; Button1 is clicked
    // in the first case too and must not react.
    EXPECT_EQ(clicks.count(), 2) << "the window outside is not";
    ASSERT_EQ(boxes.seen().size(), 1U);
    EXPECT_EQ(boxes.seen()[0].text, QStringLiteral("Cannot make a visible window modal."));
    // The message belongs to the dialog that is open at the time; with no dialog open, as in the
    // next test, it belongs to the main window.
    EXPECT_EQ(boxes.seen()[0].owner, &windows->AboutBox);
    EXPECT_EQ(boxes.seen()[0].modality, Qt::WindowModal);
}

TEST_F(MainWindowTray, TheConfirmationAndTheMessagesAreModalToTheMainWindow) {
    plantSavedSettings();
    start();
    // Window modality blocks the parent window and its family rather than the whole application,
    // so the parent decides what is blocked.
    EXPECT_EQ(windows->Otazka.parentWidget(), &form());
    bool confirmationModalToTheWindow = false;
    ModalWatch<TOtazka> watch([&](TOtazka& dialog) {
        confirmationModalToTheWindow = dialog.windowModality() == Qt::WindowModal;
        dialog.close();
    });
    windows->Otazka.controller().ShowModal();
    EXPECT_EQ(watch.timesSeen(), 1);
    EXPECT_TRUE(confirmationModalToTheWindow);

    HandleException(std::runtime_error("Failed to set data for 'Vyp'"));
    ASSERT_EQ(boxes.seen().size(), 1U);
    EXPECT_EQ(boxes.seen()[0].owner, &form());
    EXPECT_EQ(boxes.seen()[0].modality, Qt::WindowModal);
}

}  // namespace
}  // namespace zelvar::ui
