// The enabling rules and the window's own handlers reached from the Qt
// widgets, and what the widgets then show.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <string>
#include <string_view>

#include "form/enabling.h"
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

class MainWindowRules : public ProgramTest {
protected:
    void SetUp() override {
        plantSavedSettings();
        start();
    }
    QWidget* find(std::string_view name) {
        return form().findChild<QWidget*>(
            QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    }
    // Every control of a rule with its own enabled flag as the rule sets it:
    // what the controller decides (tests/frontend) reaches the widgets.
    void expectRule(form::EnablingRule rule) {
        for (const form::Enabling& entry : form::EnablingOf(rule)) {
            QWidget* widget = find(entry.control);
            ASSERT_NE(widget, nullptr) << entry.control;
            EXPECT_EQ(ownEnabled(widget), entry.enabled) << entry.control;
        }
    }
};

TEST_F(MainWindowRules, TheRulesOfTheControllerReachTheWidgets) {
    form().controller().Button1Click();
    expectRule(form::EnablingRule::ZamkniVolby);
    // A frame the rule leaves alone keeps what it holds usable, on Qt too,
    // where a disabled parent would disable its children with it.
    EXPECT_TRUE(form().GroupBox1->isEnabled());
    for (QWidget* option :
         {static_cast<QWidget*>(form().Zvuk), static_cast<QWidget*>(form().Tray),
          static_cast<QWidget*>(form().Enter), static_cast<QWidget*>(form().Aktivovat)}) {
        EXPECT_TRUE(option->isEnabled());
    }
    form().controller().Button3Click();
    expectRule(form::EnablingRule::Vyp1Click);
}

TEST_F(MainWindowRules, ARadioButtonSelectedByTheUserReachesItsHandler) {
    expectRule(form::EnablingRule::Vyp1Click);
    form().show();
    QTest::mouseClick(form().Vyp2, Qt::LeftButton);
    expectRule(form::EnablingRule::Vyp2Click);
    EXPECT_FALSE(form().Vyp1->isChecked());
    form().Vyp1->setFocus();
    QTest::keyClick(form().Vyp1, Qt::Key_Space);
    expectRule(form::EnablingRule::Vyp1Click);

    // The selected button clicked again runs nothing.
    form().Label1->setEnabled(false);
    QTest::mouseClick(form().Vyp1, Qt::LeftButton);
    EXPECT_TRUE(form().Vyp1->isChecked());
    EXPECT_FALSE(ownEnabled(form().Label1));
}

// As on Windows, where a check the program makes sends no click: the
// controller selects the mode itself and runs the handler once (the load's
// part is tested in tests/frontend).
TEST_F(MainWindowRules, ARadioButtonCheckedByTheProgramRunsNoHandler) {
    form().Vyp2->setChecked(true);
    EXPECT_FALSE(form().Vyp1->isChecked());
    expectRule(form::EnablingRule::Vyp1Click);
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

// What a showing reads is the controller's (tests/frontend); here each of
// Qt's showings reaches it.
TEST_F(MainWindowRules, EveryShowingReadsTheSystemDirectoryAgain) {
    const int atStart = directory.calls;
    form().show();
    EXPECT_EQ(directory.calls, atStart + 1);
    form().hide();
    form().show();
    EXPECT_EQ(directory.calls, atStart + 2);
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
