// Start-up with the settings as they may be found, and the close that saves.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <algorithm>
#include <string>

#include "qt/controls/scrolling_text.h"
#include "qt/platform/local_file_system.h"
#include "qt/platform/registry_file.h"
#include "qt/platform/tray_notices.h"
#include "qt/ui/spin_edit.h"
#include "settings/registry_value.h"
#include "tests/qt/ui/program_fixture.h"

namespace zelvar::ui {
namespace {

using zelvar::testing::ownEnabled;
using zelvar::testing::ProgramTest;

class Startup : public ProgramTest {};

// What the load selects, clamps and arms is the controller's to decide
// (tests/frontend); here it reaches the Qt widgets.
TEST_F(Startup, TheSavedModeAndValuesReachTheWidgets) {
    plantSavedSettings();
    registry.plantString("Vyp", "2");
    registry.plantString("PoHod", "150");
    start();
    EXPECT_TRUE(form().Vyp2->isChecked());
    EXPECT_FALSE(form().Vyp1->isChecked());
    EXPECT_FALSE(ownEnabled(form().hodina));
    EXPECT_TRUE(ownEnabled(form().PoHod));
    EXPECT_EQ(form().PoHod->value(), 99);
    EXPECT_EQ(form().PoHod->text(), QStringLiteral("99"));
}

TEST_F(Startup, AnArmedStartShowsItsStateAndPutsTheFirstFocusOnKoniec) {
    plantSavedSettings();
    registry.plantString("Aktivovat", "1");
    start();
    ASSERT_TRUE(form().controller().scheduleState().Aktivne);
    EXPECT_TRUE(form().Aktivovat->isChecked());
    EXPECT_EQ(form().Stav->Text(), QString::fromUtf8("Aktívne"));
    EXPECT_FALSE(form().Button1->isEnabled());
    showActive();
    EXPECT_EQ(QApplication::focusWidget(), form().Button2);
}

// The refusal and what the load leaves after it are the controller's and the
// schedule's to test; here no Qt window is on the screen while it waits.
TEST_F(Startup, ActivationAtStartPastTheUptimeTargetIsRefusedBeforeTheWindowAppears) {
    plantSavedSettings();
    registry.plantString("Vyp", "2");
    registry.plantString("PoHod", "1");
    registry.plantString("Aktivovat", "1");
    clock.tickCount = 2 * 3'600'000;
    bool anyWindowShown = true;
    messages.whileOpen = [&anyWindowShown] {
        anyWindowShown = false;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            anyWindowShown = anyWindowShown || window->isVisible();
        }
    };
    start();
    ASSERT_EQ(messages.messages.size(), 1U);
    EXPECT_FALSE(anyWindowShown);
    EXPECT_FALSE(form().controller().scheduleState().Aktivne);
    EXPECT_TRUE(form().Button1->isEnabled());
    EXPECT_FALSE(form().Button3->isEnabled());
}

// An armed start in the uptime mode past its target: the refusal is shown
// inside the load, before the position is read, and the tray's "Koniec" is
// chosen while it waits.
class KoniecDuringTheLoad : public ProgramTest {
protected:
    void SetUp() override {
        plantSavedSettings();
        registry.plantString("Vyp", "2");
        registry.plantString("PoHod", "1");
        registry.plantString("Aktivovat", "1");
        registry.plantString("X", "-500");
        registry.plantString("Y", "2000");
        clock.tickCount = 2 * 3'600'000;
        messages.whileOpen = [this] {
            tray.menu->findChild<QAction*>(QStringLiteral("Koniec1"))->trigger();
            QCoreApplication::processEvents();
            writesDuringTheBox = std::count_if(
                log.events().begin(), log.events().end(),
                [](const std::string& event) { return event.starts_with("WriteString"); });
            closedDuringTheBox = closedSoFar();
        };
    }

    static bool closedSoFar() {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* form = qobject_cast<TForm1*>(window)) {
                return form->controller().wasClosed();
            }
        }
        return false;
    }

    std::ptrdiff_t writesDuringTheBox = -1;
    bool closedDuringTheBox = true;
};

// When the close comes and what it saves are the controller's
// (tests/frontend); here the tray's action, chosen in the box's loop,
// reaches it, and the window closes once the load is done.
TEST_F(KoniecDuringTheLoad, ClosesOnceTheLoadHasReadEveryValue) {
    start();
    ASSERT_EQ(messages.messages.size(), 1U);
    EXPECT_EQ(writesDuringTheBox, 0);
    EXPECT_FALSE(closedDuringTheBox);
    EXPECT_TRUE(form().controller().wasClosed());
    EXPECT_EQ(registry.text("X"), "-500");
    EXPECT_FALSE(form().isVisible());
    EXPECT_TRUE(boxes.seen().empty());
}

// Nobody may be at the machine: what the file holds that is read past stops
// neither the armed start nor the save of the power-off.
TEST_F(Startup, AStrayLineInTheSettingsFileArmsTheStartAndPowersOffWithoutABox) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString path = home.filePath(QStringLiteral("Zelvar/user.reg"));
    ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("Zelvar"))));
    const QByteArray saved =
        "REGEDIT4\n\n[HKEY_CURRENT_USER\\software\\Zelvar]\nleft by another tool\n"
        "\"Vyp\"=\"1\"\n\"Hodina\"=\"22\"\n\"Minuta\"=\"30\"\n\"PoHod\"=\"0\"\n\"PoMin\"=\"0\"\n"
        "\"Zvuk\"=\"1\"\n\"Tray\"=\"1\"\n\"Enter\"=\"0\"\n\"Aktivovat\"=\"1\"\n\"X\"=\"40\"\n"
        "\"Y\"=\"30\"\n";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(saved);
    file.close();
    platform::LocalFileSystem files;
    platform::TrayNotices notices(tray, QStringLiteral("Zelvar"));
    platform::RegistryFile settingsFile(path, files, notices);

    windows = std::make_unique<ZelvarWindows>(
        StartupParts{clock, beeper, messages, shell, directory, desktop, settingsFile, tray});
    EXPECT_TRUE(form().controller().scheduleState().Aktivne);
    clock.setTime(22, 30, 0);
    form().controller().TimerTimer();

    EXPECT_EQ(shell.requests.size(), 1U);
    EXPECT_TRUE(boxes.seen().empty());
    EXPECT_TRUE(messages.messages.empty());
    ASSERT_EQ(tray.messages.size(), 1U);
    EXPECT_TRUE(tray.messages[0].second.contains(QStringLiteral("nerozumie (4)")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), saved);
    windows.reset();
}

TEST_F(Startup, AMalformedHourIsShownAndLeavesTheLayoutStateForTheRest) {
    plantSavedSettings();
    registry.plantString("Hodina", "7 ");
    registry.plantString("Minuta", "30");
    registry.plantString("Zvuk", "1");
    registry.plantString("Aktivovat", "1");
    start();
    ASSERT_EQ(boxes.seen().size(), 1U);
    EXPECT_EQ(boxes.seen()[0].title, QStringLiteral("Zelvar"));
    EXPECT_EQ(boxes.seen()[0].text, QStringLiteral("'7 ' is not a valid integer value."));
    EXPECT_EQ(boxes.seen()[0].icon, QMessageBox::Critical);
    // The window is made all the same, with its layout's state where the
    // load stopped (the controller's to test) and its timer running.
    EXPECT_FALSE(form().Zvuk->isChecked());
    EXPECT_EQ(form().Left(), 193);
    EXPECT_TRUE(form().findChild<QTimer*>(QStringLiteral("Timer"))->isActive());
}

TEST_F(Startup, AStartInTheTrayKeepsTheWindowOutOfSight) {
    plantSavedSettings();
    registry.plantString("Tray", "1");
    start();
    EXPECT_TRUE(form().controller().isMinimized());
    windows->ShowMainWindow();
    EXPECT_TRUE(form().controller().isMinimized());
    EXPECT_TRUE(form().isHidden()) << "only the icon";
    EXPECT_TRUE(tray.isIconShown());
}

TEST_F(Startup, EveryCloseSavesTheSettings) {
    // Koniec, and the title bar's close, which saves in the same way.
    for (const bool byKoniec : {true, false}) {
        SCOPED_TRACE(byKoniec ? "Koniec" : "the title bar's close");
        plantSavedSettings();
        start();
        form().show();
        form().hodina->setValue(22);
        form().Zvuk->setChecked(true);
        QSignalSpy closed(&form(), &TForm1::closed);
        if (byKoniec) {
            QTest::mouseClick(form().Button2, Qt::LeftButton);
        } else {
            EXPECT_TRUE(form().close());
        }
        EXPECT_EQ(closed.count(), 1);
        EXPECT_FALSE(form().isVisible());
        EXPECT_EQ(registry.text("Hodina"), "22");
        EXPECT_EQ(registry.text("Zvuk"), "1");
    }
}

TEST_F(Startup, AFailingSaveKeepsTheWindowOpenWithItsMessage) {
    plantSavedSettings();
    start();
    form().show();
    registry.refusedWrites = {"Vyp"};
    QSignalSpy closed(&form(), &TForm1::closed);
    QTest::mouseClick(form().Button2, Qt::LeftButton);
    EXPECT_TRUE(form().isVisible());
    EXPECT_EQ(closed.count(), 0);
    EXPECT_FALSE(form().controller().wasClosed());
    ASSERT_EQ(boxes.seen().size(), 1U);
    EXPECT_EQ(boxes.seen()[0].text, QStringLiteral("Failed to set data for 'Vyp'"));
    EXPECT_EQ(boxes.seen()[0].title, QStringLiteral("Zelvar"));

    registry.refusedWrites.clear();
    EXPECT_TRUE(form().close());
    EXPECT_EQ(closed.count(), 1);
}

}  // namespace
}  // namespace zelvar::ui
