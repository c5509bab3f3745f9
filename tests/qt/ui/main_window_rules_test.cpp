// The enabling rules of the mode controls and the window's own handlers.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <map>
#include <string>

#include "generated/maker_data.h"
#include "qt/ui/exception_handler.h"
#include "qt/ui/link_label.h"
#include "qt/ui/spin_edit.h"
#include "tests/qt/ui/program_fixture.h"
#include "tests/support/modal_watch.h"

namespace zelvar::ui {
namespace {

using zelvar::testing::ownEnabled;
using zelvar::testing::ProgramTest;

// The controls that the rules set, in the order of the rules' table.
const char* const kRuled[] = {"Vyp1",    "Vyp2",   "Label5", "GroupBox1", "Label1",
                              "Label2",  "Label3", "hodina", "Minuta",    "GroupBox2",
                              "Label11", "cas",    "Label6", "Label9",    "Label10",
                              "Label7",  "Label8", "PoHod",  "PoMin"};

// E, D, or '-' for untouched, one letter per control of kRuled.
const char kTimeOfDay[] = "EEEEEEEEEDDDDDDDDDD";
const char kUptime[] = "EEEDDDDDDEEEEEEEEEE";
const char kLocked[] = "DDD-DDDDD-DDDDDDDDD";

class MainWindowRules : public ProgramTest {
protected:
    void SetUp() override {
        plantSavedSettings();
        start();
    }
    QWidget* find(const char* name) {
        return form().findChild<QWidget*>(QString::fromLatin1(name));
    }
    // The own enabled flags of the ruled controls, as E and D.
    std::string flags() {
        std::string result;
        for (const char* name : kRuled) {
            result += ownEnabled(find(name)) ? 'E' : 'D';
        }
        return result;
    }
    // What a rule leaves when it starts from the given flags.
    static std::string after(std::string before, const char* rule) {
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (rule[i] != '-') {
                before[i] = rule[i];
            }
        }
        return before;
    }
};

TEST_F(MainWindowRules, ActiveScheduleKeepsTheSelectedFrameAndTheOptionsUsable) {
    form().controller().Button1Click();
    EXPECT_EQ(flags(), after(kTimeOfDay, kLocked));
    EXPECT_TRUE(form().GroupBox1->isEnabled());
    EXPECT_FALSE(form().GroupBox2->isEnabled());
    for (QWidget* option :
         {static_cast<QWidget*>(form().Zvuk), static_cast<QWidget*>(form().Tray),
          static_cast<QWidget*>(form().Enter), static_cast<QWidget*>(form().Aktivovat)}) {
        EXPECT_TRUE(option->isEnabled());
    }
    form().controller().Button3Click();
    EXPECT_EQ(flags(), kTimeOfDay);

    form().controller().select("Vyp2");
    form().PoHod->setValue(1);
    form().controller().Button1Click();
    EXPECT_EQ(flags(), after(kUptime, kLocked));
    form().controller().Button3Click();
    EXPECT_EQ(flags(), kUptime);
}

TEST_F(MainWindowRules, ARadioHandlerRunsWhenItsButtonBecomesSelected) {
    ASSERT_EQ(flags(), kTimeOfDay);
    form().Vyp2->setChecked(true);  // by the program
    EXPECT_EQ(flags(), kUptime);
    EXPECT_FALSE(form().Vyp1->isChecked());

    form().show();
    QTest::mouseClick(form().Vyp1, Qt::LeftButton);  // by the user
    EXPECT_EQ(flags(), kTimeOfDay);

    // The selected button clicked again runs nothing.
    form().Label1->setEnabled(false);
    QTest::mouseClick(form().Vyp1, Qt::LeftButton);
    EXPECT_TRUE(form().Vyp1->isChecked());
    EXPECT_FALSE(ownEnabled(form().Label1));
}

TEST_F(MainWindowRules, TheLinkTurnsBlackUnderThePointerAndBlueOnlyOverTheBareWindow) {
    form().show();
    const auto colour = [this] { return form().web->palette().color(QPalette::WindowText); };
    EXPECT_EQ(colour(), QColor(Qt::blue));
    QTest::mouseMove(form().web, QPoint(3, 3));
    EXPECT_EQ(colour(), QColor(Qt::black));
    // Straight onto another control: it stays black.
    QTest::mouseMove(form().SpeedButton1, QPoint(3, 3));
    QTest::mouseMove(form().GroupBox, QPoint(100, 5));
    QTest::mouseMove(form().Label12, QPoint(3, 3));
    EXPECT_EQ(colour(), QColor(Qt::black));
    // The bare surface, below the frame and left of the buttons.
    QTest::mouseMove(&form(), QPoint(5, 240));
    EXPECT_EQ(colour(), QColor(Qt::blue));
}

TEST_F(MainWindowRules, TheLinkOpensTheWebAddressAndAnswersAFailureBelow35) {
    struct Case {
        std::uintptr_t result;
        bool error;
    };
    // The results that count as failures are the controller's to tell
    // (tests/frontend); here the click reaches it and its box shows.
    const Case cases[] = {{34, true}, {35, false}};
    form().show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        shell.requests.clear();
        shell.result = c.result;
        const std::size_t before = boxes.seen().size();
        QTest::mouseClick(form().web, Qt::LeftButton);
        const std::size_t errors = boxes.seen().size() - before;
        ASSERT_EQ(shell.requests.size(), 1U);
        EXPECT_EQ(shell.requests[0].operation, "open");
        EXPECT_EQ(shell.requests[0].file, maker::kWebAddress);
        EXPECT_EQ(shell.requests[0].owner, 0U);
        EXPECT_EQ(shell.requests[0].showCommand, core::SW_SHOWNORMAL);
        ASSERT_EQ(errors, c.error ? 1U : 0U);
        if (c.error) {
            EXPECT_EQ(boxes.seen().back().title, QStringLiteral("Error"));
            EXPECT_EQ(boxes.seen().back().text, QStringLiteral("Nastala chyba "));
            EXPECT_EQ(boxes.seen().back().icon, QMessageBox::Critical);
        }
    }
}

TEST_F(MainWindowRules, TheFlatButtonShowsTheAboutBoxModally) {
    form().show();
    bool wasModal = false;
    zelvar::testing::ModalWatch<TAboutBox> watch([&wasModal](TAboutBox& box) {
        wasModal = box.isModal();
        box.done(QDialog::Accepted);
    });
    QTest::mouseClick(form().SpeedButton1, Qt::LeftButton);
    EXPECT_EQ(watch.timesSeen(), 1);
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(windows->AboutBox.isVisible());
}

TEST_F(MainWindowRules, TheAboutBoxAskedForAgainWhileOpenReportsItAndStaysOpen) {
    bool stillOpen = false;
    zelvar::testing::ModalWatch<TAboutBox> watch([&](TAboutBox& box) {
        Guarded([this] { form().controller().Oprograme1Click(); })();  // from the tray menu
        stillOpen = box.isVisible();
        box.done(QDialog::Accepted);
    });
    form().controller().Oprograme1Click();
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(boxes.seen().size(), 1U);
    EXPECT_EQ(boxes.seen()[0].title, QStringLiteral("Zelvar"));
    EXPECT_EQ(boxes.seen()[0].text, QStringLiteral("Cannot make a visible window modal."));
}

TEST_F(MainWindowRules, EveryShowingReadsTheSystemDirectoryAgain) {
    const int atStart = directory.calls;
    EXPECT_EQ(atStart, 1) << "read once at start-up, before any showing";
    directory.directory = "/elsewhere";
    form().show();
    EXPECT_EQ(directory.calls, 2);
    EXPECT_EQ(directory.lastSize, 255U);
    EXPECT_STREQ(form().controller().WinDir().data(), "/elsewhere");
    form().hide();
    form().show();
    EXPECT_EQ(directory.calls, 3);
}

TEST_F(MainWindowRules, TheNormalPositionIsKeptWhileMinimizedOrHidden) {
    EXPECT_EQ(form().Left(), 100);
    EXPECT_EQ(form().Top(), 50);
    form().show();
    form().move(120, 70);
    EXPECT_EQ(form().Left(), 120);
    form().showMinimized();
    form().hide();
    EXPECT_EQ(form().Left(), 120);
    EXPECT_EQ(form().Top(), 70);
}

}  // namespace
}  // namespace zelvar::ui
