/*
 * Checks the countdown dialog as real Qt widgets: its layout against the form's description, what
 * its label shows at each tick, and the answer that each way of ending the wait leaves. Where the
 * dialog is shown, showAndAct blocks in ShowModal while a callback acts on it from inside; what
 * holds only while it is open is copied to locals there and compared afterwards. Ticks are made by
 * hand, through the handler or a timer event, instead of being waited for. The answer is the text
 * of the hidden label cancel, which turns "true" when Zrušiť is pressed and is "false" again at
 * the next showing.
 */
#include "qt/ui/otazka.h"

#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

#include <gtest/gtest.h>

#include "form/lookup.h"
#include "form/otazka_form.h"
#include "tests/qt/ui/dialog_checks.h"
#include "tests/support/modal_watch.h"

namespace zelvar::ui {
namespace {

using testing::ModalWatch;

// The check is an EXPECT because a fatal assertion returns without a value, which a function
// returning a reference cannot do.
QLabel& label(TOtazka& dialog, const char* name) {
    auto* found = dialog.findChild<QLabel*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return *found;
}

QPushButton& zrusit(TOtazka& dialog) {
    return *dialog.findChild<QPushButton*>("Button1");
}

std::string casdo(TOtazka& dialog) {
    return label(dialog, "casdo").text().toStdString();
}

// Calls the handler directly, so the count goes on whether or not the dialog is open. Counted from
// a fresh dialog or a new showing, n ticks leave 11 - n in the label: 10 after one, 0 after
// eleven, which closes an open dialog.
void tick(TOtazka& dialog, int times) {
    for (int i = 0; i < times; ++i) {
        dialog.controller().Timer1Timer();
    }
}

// Shows the dialog modally, lets `whileShown` act inside its wait, and
// answers how many times the dialog was seen open.
int showAndAct(TOtazka& dialog, const std::function<void(TOtazka&)>& whileShown) {
    // Must exist before ShowModal, which returns only when the wait is over.
    ModalWatch<TOtazka> watch(whileShown);
    dialog.controller().ShowModal();
    return watch.timesSeen();
}

TEST(TOtazka, IsLaidOutAsTheConfirmation) {
    TOtazka dialog;
    EXPECT_EQ(dialog.objectName(), "Otazka");
    const form::Window& layout = form::Otazka();
    expectDialogFrame(dialog, layout);

    expectLabelsAsLaidOut(dialog, form::Otazka());
    // right() is the last column inside the label, so the two may touch but not overlap.
    EXPECT_LT(label(dialog, "Label2").geometry().right(), label(dialog, "casdo").x());
    EXPECT_TRUE(label(dialog, "casdo").font().bold());
    // The form gives the font height as a negative number, meaning character height in pixels: -13
    // would be a pixel size of 13.
    EXPECT_EQ(label(dialog, "casdo").font().pixelSize(),
              -form::FontOf(layout, form::ControlNamed(layout, "casdo")).height);

    QLabel& cancel = label(dialog, "cancel");
    EXPECT_EQ(cancel.text(), "false");
    EXPECT_EQ(cancel.geometry(), BoundsOf(layout, "cancel"));
    // isHidden() tells the label's own state. The dialog has not been shown yet, so isVisible()
    // would be false for every child.
    EXPECT_TRUE(cancel.isHidden());
    EXPECT_EQ(dialog.controller().cancelCaption(), "false");

    EXPECT_EQ(zrusit(dialog).text(), "Zrušiť");
    EXPECT_EQ(zrusit(dialog).geometry(), BoundsOf(layout, "Button1"));

    EXPECT_EQ(focusableControls(dialog), std::vector<QString>{"Button1"});

    auto* timer = dialog.findChild<QTimer*>("Timer1");
    ASSERT_NE(timer, nullptr);
    // The timer runs from construction, not from the first showing, so a hidden dialog counts too.
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1000);
    EXPECT_EQ(dialog.controller().OdpocetValue(), 11);
}

// The countdown itself is the controller's (tests/frontend); here its
// showing and its ticks reach the real label.
TEST(TOtazka, ItsShowingAndItsTicksReachCasdo) {
    TOtazka dialog;
    std::vector<std::string> shown;
    bool openAfterTick = false;
    const int seen = showAndAct(dialog, [&](TOtazka& open) {
        shown.push_back(casdo(open));  // the showing's, before the first tick
        for (int i = 0; i < 2; ++i) {
            open.controller().Timer1Timer();
            shown.push_back(casdo(open));
        }
        openAfterTick = open.isVisible();
        open.close();
    });
    EXPECT_EQ(seen, 1);
    // The first "10" is written by the showing; the first tick takes the count from 11 to 10 and
    // writes the same text again, and the second gives "9".
    EXPECT_EQ(shown, (std::vector<std::string>{"10", "10", "9"}));
    EXPECT_TRUE(openAfterTick);
}

// Which labels fit their texts is the form's (form::SizesToItsText): the
// countdown grows and shrinks from its corner, measured once it is shown;
// the hidden answer keeps its box.
TEST(TOtazka, TheCountdownFitsEachTextAndTheHiddenAnswerKeepsItsBox) {
    TOtazka dialog;
    const form::Window& layout = form::Otazka();
    dialog.setText("cancel", "a text wider than its box");
    EXPECT_EQ(label(dialog, "cancel").geometry(), BoundsOf(layout, "cancel"));

    std::vector<QRect> fitted;
    std::vector<QSize> measured;
    showAndAct(dialog, [&](TOtazka& open) {
        QLabel& countdown = label(open, "casdo");
        // The first pass sets nothing and measures what the showing wrote. The next text is the
        // smallest 32-bit integer, the longest a count can be, and "1" then makes the label shrink
        // again.
        for (const char* text : {"", "-2147483648", "1"}) {
            if (*text != '\0') {
                open.setText("casdo", text);
            }
            fitted.push_back(countdown.geometry());
            // Copied on each pass, since the size hint changes with the next text.
            measured.push_back(countdown.sizeHint());
        }
        open.close();
    });
    const QPoint corner = BoundsOf(layout, "casdo").topLeft();
    ASSERT_EQ(fitted.size(), 3U);
    for (std::size_t index = 0; index < fitted.size(); ++index) {
        EXPECT_EQ(fitted[index], QRect(corner, measured[index])) << index;
    }
    EXPECT_GT(fitted[1].width(), fitted[2].width());
}

TEST(TOtazka, AnswersHowTheWaitEnded) {
    struct Way {
        const char* name;
        std::function<void(TOtazka&)> end;
        const char* answer;
    };
    // Builds the action for one key. The inner lambda captures by value because it runs long after
    // this call's parameters are gone.
    const auto pressFocused = [](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        return [key, modifiers](TOtazka& open) {
            QWidget* focused = QApplication::focusWidget();
            ASSERT_EQ(focused, &zrusit(open)) << "Zrušiť has the focus from the start";
            EXPECT_FALSE(zrusit(open).isDefault()) << "focused, it is no default button";
            QTest::keyClick(focused, key, modifiers);
        };
    };
    // The first four ways press Zrušiť and leave "true"; the other four end the wait without it
    // and leave "false". Eleven ticks are just enough to bring the count to 0.
    const std::vector<Way> ways = {
        {"Zrušiť clicked", [](TOtazka& open) { QTest::mouseClick(&zrusit(open), Qt::LeftButton); },
         "true"},
        {"Space on Zrušiť", pressFocused(Qt::Key_Space, Qt::NoModifier), "true"},
        {"Enter on Zrušiť", pressFocused(Qt::Key_Return, Qt::NoModifier), "true"},
        {"keypad Enter on Zrušiť", pressFocused(Qt::Key_Enter, Qt::KeypadModifier), "true"},
        {"countdown run out", [](TOtazka& open) { tick(open, 11); }, "false"},
        {"close box or Alt+F4", [](TOtazka& open) { open.close(); }, "false"},
        {"application quits", [](TOtazka&) { QCoreApplication::quit(); }, "false"},
        {"application loop ends at once", [](TOtazka&) { QCoreApplication::exit(0); }, "false"},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // A new dialog for each way, so that no answer carries over from the one before.
        TOtazka dialog;
        int seen = 0;
        bool openAfterWait = true;
        // The last two ways end the application's loop, so one has to be running around the
        // dialog's wait.
        testing::runInApplicationLoop([&] {
            seen = showAndAct(dialog, way.end);
            openAfterWait = dialog.isVisible();
        });
        EXPECT_EQ(seen, 1);
        EXPECT_FALSE(openAfterWait);
        EXPECT_EQ(dialog.controller().cancelCaption(), way.answer);
    }
}

TEST(TOtazka, EndingTheWaitNeverEndsTheProgram) {
    // Shown by the schedule while the main window is hidden in the tray.
    TOtazka dialog;
    // Qt quits the application by default when the last visible window closes, and here the dialog
    // is the only one. Both a countdown run out and a plain close are tried.
    QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);
    testing::runInApplicationLoop([&] {
        showAndAct(dialog, [](TOtazka& open) { tick(open, 11); });
        showAndAct(dialog, [](TOtazka& open) { open.close(); });
        EXPECT_EQ(lastWindowClosed.count(), 0);
    });
}

TEST(TOtazka, EscapeDoesNothing) {
    TOtazka dialog;
    bool openAfterEscape = false;
    std::string afterNextTick;
    showAndAct(dialog, [&](TOtazka& open) {
        open.controller().Timer1Timer();
        // QDialog rejects itself on Escape by default. The key goes once to the focused button and
        // once to the dialog, so neither path may close it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTest::keyClick(&open, Qt::Key_Escape);
        openAfterEscape = open.isVisible();
        open.controller().Timer1Timer();
        afterNextTick = casdo(open);
        open.close();
    });
    EXPECT_TRUE(openAfterEscape);
    // One tick before the keys gives 10 and one after them 9: Escape neither stopped nor restarted
    // the count.
    EXPECT_EQ(afterNextTick, "9");
    EXPECT_EQ(dialog.controller().cancelCaption(), "false");
}

TEST(TOtazka, CountsOnWhileHiddenWithoutClosingAnything) {
    TOtazka dialog;
    // No other window is open, as when the main window sits in the tray.
    QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);
    testing::runInApplicationLoop([&] {
        // Past the tick at 0, whose close request finds the dialog hidden.
        tick(dialog, 13);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(lastWindowClosed.count(), 0);
    });
    EXPECT_EQ(casdo(dialog), "-2");

    // The tick is the real timer's: its event drives the handler.
    auto* timer = dialog.findChild<QTimer*>("Timer1");
    // Carries the timer's own id, so QTimer emits timeout as for a real expiry. This checks the
    // connection to the handler, which calling tick() passes by.
    QTimerEvent event(timer->timerId());
    QCoreApplication::sendEvent(timer, &event);
    EXPECT_EQ(casdo(dialog), "-3");
}

TEST(TOtazka, EveryShowingIsCentredAndStartsAgainWhateverTheHiddenTicksDid) {
    TOtazka dialog;
    // Leaves the answer at "true", so that the next showing has something to reset.
    showAndAct(dialog, [](TOtazka& open) { zrusit(open).click(); });
    ASSERT_EQ(dialog.controller().cancelCaption(), "true");

    tick(dialog, 30);
    // No tick ran during the first showing, so the count goes from 11 to 11 - 30 = -19.
    ASSERT_EQ(casdo(dialog), "-19");
    // Moves the dialog off centre, so that the next showing has to place it again.
    dialog.move(0, 0);

    std::string answerAtShow;
    std::string casdoAtShow;
    QPoint centreOffset;
    showAndAct(dialog, [&](TOtazka& open) {
        // The showing reached FormShow, whose rules tests/frontend checks.
        answerAtShow = open.controller().cancelCaption();
        casdoAtShow = casdo(open);
        centreOffset =
            open.frameGeometry().center() - QGuiApplication::primaryScreen()->geometry().center();
        open.close();
    });
    EXPECT_EQ(answerAtShow, "false");
    EXPECT_EQ(casdoAtShow, "10");
    // Allows one pixel in total, since the centre of a rectangle is rounded to whole pixels.
    EXPECT_LE(centreOffset.manhattanLength(), 1);
}

}  // namespace
}  // namespace zelvar::ui
