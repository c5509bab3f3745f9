// The tray menu's entries chosen again and again while a box of theirs
// waits, as a client of the session bus can send them: one box at a time for
// each entry, and the other entries go on.
#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

#include <string>

#include "qt/ui/application_message_box.h"
#include "qt/ui/tray_icon.h"
#include "tests/qt/ui/program_fixture.h"
#include "tests/support/modal_watch.h"

namespace zelvar::ui {
namespace {

using zelvar::testing::ModalWatch;
using zelvar::testing::SeenBox;

constexpr int kChoices = 25;

class MenuEntryBoxes : public zelvar::testing::ProgramTest {
protected:
    // With the plain message box itself, whose boxes the entries count.
    void startWithTheMessageBox() {
        windows.reset();
        windows = std::make_unique<ZelvarWindows>(
            StartupParts{clock, beeper, messageBox, shell, directory, desktop, registry, tray});
    }

    void choose(const char* item) {
        form().TrayIcon1->PopupMenu1()->findChild<QAction*>(QString::fromLatin1(item))->trigger();
    }

    // Chooses the entry many times from inside the box that waits, and lets
    // each choice run; a box that any of them opens on top is closed at once
    // and counted.
    void chooseAgainAndAgain(const char* item) {
        QWidget* waiting = QApplication::activeModalWidget();
        QTimer closer;
        closer.setInterval(0);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box != nullptr && box != waiting && box->isVisible()) {
                ++boxesOnTop;
                box->done(0);
            }
        });
        closer.start();
        for (int i = 0; i < kChoices; ++i) {
            choose(item);
        }
        for (int i = 0; i < 3 * kChoices; ++i) {
            QCoreApplication::processEvents();
        }
    }

    ApplicationMessageBox messageBox;
    int boxesOnTop = 0;
};

TEST_F(MenuEntryBoxes, OProgrameAgainWhileItsErrorBoxWaitsShowsNoOtherBox) {
    plantSavedSettings();
    start();
    bool stillThere = false;
    boxes.whileOpen = [&](const SeenBox&) {
        chooseAgainAndAgain("Oprograme1");
        // Another entry goes on as ever.
        choose("Aktivova1");
        QCoreApplication::processEvents();
        stillThere = form().controller().scheduleState().Aktivne;
    };
    ModalWatch<TAboutBox> about([&](TAboutBox& box) {
        // The first "O programe..." again gives its one box, as a click gives.
        choose("Oprograme1");
        QCoreApplication::processEvents();
        // Once it is closed, the next choice shows it again.
        boxes.whileOpen = nullptr;
        choose("Oprograme1");
        QCoreApplication::processEvents();
        box.done(QDialog::Accepted);
    });
    choose("Oprograme1");
    QCoreApplication::processEvents();

    EXPECT_EQ(about.timesSeen(), 1);
    EXPECT_EQ(boxesOnTop, 0);
    EXPECT_TRUE(stillThere);
    ASSERT_EQ(boxes.seen().size(), 2U);
    for (const SeenBox& seen : boxes.seen()) {
        EXPECT_EQ(seen.text, QStringLiteral("Cannot make a visible window modal."));
    }
}

// The entries whose own handling shows a box: the refusal of an uptime
// already past, and a close whose save fails.
TEST_F(MenuEntryBoxes, AnEntryChosenAgainWhileItsBoxWaitsShowsNoOtherBox) {
    const struct {
        const char* item;
        void (*prepare)(fakes::InMemoryRegistry&, fakes::FakeClock&);
        const char* shown;
    } entries[] = {
        {"Aktivova1",
         [](fakes::InMemoryRegistry& settings, fakes::FakeClock& time) {
             settings.plantString("Vyp", "2");
             settings.plantString("PoHod", "1");
             time.tickCount = 2 * 3'600'000;
         },
         "Systém Windows je spustený dlhšie ako čas, za ktorý sa má vypnúť. Prosím, opravte sa."},
        {"Koniec1",
         [](fakes::InMemoryRegistry& settings, fakes::FakeClock&) {
             settings.refusedWrites = {"Vyp"};
         },
         "Failed to set data for 'Vyp'"},
    };
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.item);
        plantSavedSettings();
        registry.refusedWrites.clear();
        entry.prepare(registry, clock);
        startWithTheMessageBox();
        const std::size_t before = boxes.seen().size();
        boxesOnTop = 0;
        boxes.whileOpen = [&](const SeenBox&) { chooseAgainAndAgain(entry.item); };
        choose(entry.item);
        QCoreApplication::processEvents();
        boxes.whileOpen = nullptr;
        choose(entry.item);
        QCoreApplication::processEvents();

        EXPECT_EQ(boxesOnTop, 0);
        ASSERT_EQ(boxes.seen().size(), before + 2) << "one box, then one more once it closed";
        EXPECT_EQ(boxes.seen().back().text, QString::fromUtf8(entry.shown));
        windows.reset();
    }
}

}  // namespace
}  // namespace zelvar::ui
