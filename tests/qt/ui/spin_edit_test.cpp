/*
 * Sends key, mouse, wheel and context menu events to a real spin box and checks its value, its
 * text, its beeps and how it is drawn. Its range is 0 to 23 with the editor disabled, so keys that
 * would edit the text only beep, while the arrow keys step at once. A mouse press on an arrow
 * starts a child timer named repeat, and the step comes from that timer or from the release over
 * the arrow. The tests fire the timer by hand between press and release, so they need not wait for
 * its intervals.
 */
#include "qt/ui/spin_edit.h"

#include <gtest/gtest.h>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QTimer>

#include "tests/fakes/event_log.h"
#include "tests/fakes/recording_platform.h"

namespace zelvar::ui {
namespace {

class SpinEditTest : public ::testing::Test {
protected:
    SpinEditTest() {
        window.resize(200, 100);
        spin.setGeometry(10, 10, 49, 22);
        window.show();
        window.activateWindow();
        // The focus checks need an active window. It is an EXPECT because fatal assertions cannot
        // be used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Asks the style where it puts an arrow, in the box's own coordinates, so that the mouse
    // events hit it under whatever style runs the tests. The option is filled in by hand with a
    // frame and both steps enabled.
    QPoint arrowCentre(QStyle::SubControl arrow) {
        QStyleOptionSpinBox option;
        option.initFrom(&spin);
        option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
        option.frame = true;
        option.buttonSymbols = spin.buttonSymbols();
        option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        return spin.style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, &spin).center();
    }

    QTimer* repeatTimer() { return spin.findChild<QTimer*>(QStringLiteral("repeat")); }

    // Lets the repeat timer fire once without waiting for it.
    void fireRepeat() {
        // A fatal failure here leaves only this helper; the calling test goes on.
        ASSERT_NE(repeatTimer(), nullptr);
        ASSERT_TRUE(repeatTimer()->isActive());
        // The signal is invoked by name because QTimer keeps it from being emitted by others. The
        // direct connection type makes it go out before this call returns, and the timer's own
        // schedule is left alone.
        QMetaObject::invokeMethod(repeatTimer(), "timeout", Qt::DirectConnection);
    }

    // The box as it draws itself.
    struct DrawnSpinEdit : TSpinEdit {
        using TSpinEdit::initStyleOption;
        using TSpinEdit::TSpinEdit;
    };

    // The order of these members matters: the beeper is built on the log, and the box on the
    // beeper and the window. Destruction runs backwards, so the box leaves its parent before the
    // window would delete it as a child.
    fakes::EventLog log;
    fakes::RecordingBeeper beeper{log};
    QWidget window;
    DrawnSpinEdit spin{
        beeper,
        form::SpinSettings{
            .minimum = 0, .maximum = 23, .value = 0, .maxLength = 2, .editorEnabled = false},
        &window};
};

TEST_F(SpinEditTest, TypingPastingAndDeletingOnlyBeep) {
    spin.setValue(7);
    spin.setFocus();
    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Case cases[] = {
        {"digit", Qt::Key_5, Qt::NoModifier},
        {"letter", Qt::Key_A, Qt::NoModifier},
        {"minus", Qt::Key_Minus, Qt::NoModifier},
        {"space", Qt::Key_Space, Qt::NoModifier},
        {"backspace", Qt::Key_Backspace, Qt::NoModifier},
        {"delete", Qt::Key_Delete, Qt::NoModifier},
        {"paste", Qt::Key_V, Qt::ControlModifier},
        {"cut", Qt::Key_X, Qt::ControlModifier},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        beeper.types.clear();
        // With the whole text selected, a key that got through would show at once: the digit would
        // turn "7" into "5", and delete or cut would empty it.
        spin.findChild<QLineEdit*>()->selectAll();
        QTest::keyClick(&spin, c.key, c.modifiers);
        // Comparing the whole list requires exactly one beep for each key, not just some beep.
        EXPECT_EQ(beeper.types, std::vector<std::uint32_t>{core::MB_OK});
        EXPECT_EQ(spin.text(), QStringLiteral("7"));
        EXPECT_EQ(spin.value(), 7);
    }
}

TEST_F(SpinEditTest, TheContextMenuOffersNoWayToChangeTheText) {
    QStringList offered;
    // The menu runs its own loop inside sendEvent below. The zero timer set beforehand fires in
    // that loop, reads the entries and closes the menu, which lets sendEvent return.
    QTimer::singleShot(0, [&offered] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator()) {
                offered << action->text();
            }
        }
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), spin.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&spin, &event);
    // An empty list would pass the loop below without checking anything.
    ASSERT_FALSE(offered.isEmpty());
    for (const QString& text : offered) {
        EXPECT_FALSE(
            text.contains(QStringLiteral("Paste")) || text.contains(QStringLiteral("Cut")) ||
            text.contains(QStringLiteral("Delete")) || text.contains(QStringLiteral("Undo")))
            << text.toStdString();
    }
}

// The steps, the ends and the refusals are the model's (tests/frontend):
// here, that the keys reach it and the box shows what it says, the text
// selected after a step as Qt's spin boxes have it.
TEST_F(SpinEditTest, TheKeysAndTheValuesSetReachTheModelAndTheBoxShowsThem) {
    spin.setValue(5);
    spin.setFocus();
    QTest::keyClick(&spin, Qt::Key_Up);
    EXPECT_EQ(spin.value(), 6);
    EXPECT_EQ(spin.text(), QStringLiteral("6"));
    // Selecting after a step depends on the style, so this makes sure that the style in use asks
    // for it.
    ASSERT_TRUE(spin.style()->styleHint(QStyle::SH_SpinBox_SelectOnStep, nullptr, &spin));
    EXPECT_EQ(spin.findChild<QLineEdit*>()->selectedText(), QStringLiteral("6"));
    QTest::keyClick(&spin, Qt::Key_Down);
    // Page Down changes nothing: the 5 below is what the Down key made of 6. Neither key beeps.
    QTest::keyClick(&spin, Qt::Key_PageDown);
    EXPECT_EQ(spin.text(), QStringLiteral("5"));
    EXPECT_TRUE(beeper.types.empty());

    spin.setValue(30);
    // 30 lies above the maximum and is brought down to 23.
    EXPECT_EQ(spin.text(), QStringLiteral("23"));
    // Qualified to read the value that QSpinBox itself holds, which must agree with the text
    // shown.
    EXPECT_EQ(spin.QSpinBox::value(), 23);
}

TEST_F(SpinEditTest, AnArrowStepsOnReleaseOverItAndTakesTheFocus) {
    spin.setValue(5);
    // Takes the focus away from the box, so that the check after the press shows that the press
    // brought it back.
    window.setFocus();
    const QPoint up = arrowCentre(QStyle::SC_SpinBoxUp);
    QTest::mousePress(&spin, Qt::LeftButton, Qt::NoModifier, up);
    EXPECT_EQ(spin.value(), 5) << "the press alone does not step";
    EXPECT_TRUE(spin.hasFocus());
    QTest::mouseRelease(&spin, Qt::LeftButton, Qt::NoModifier, up);
    EXPECT_EQ(spin.value(), 6);

    const QPoint down = arrowCentre(QStyle::SC_SpinBoxDown);
    QTest::mouseClick(&spin, Qt::LeftButton, Qt::NoModifier, down);
    EXPECT_EQ(spin.value(), 5);
}

// The value goes 5, 6, 7 through two firings and then stays. The first firing also shortens the
// interval from 400 to 100.
TEST_F(SpinEditTest, HeldDownItRepeatsAfter400ThenEvery100Milliseconds) {
    spin.setValue(5);
    const QPoint up = arrowCentre(QStyle::SC_SpinBoxUp);
    QTest::mousePress(&spin, Qt::LeftButton, Qt::NoModifier, up);
    ASSERT_NE(repeatTimer(), nullptr);
    EXPECT_EQ(repeatTimer()->interval(), 400);
    fireRepeat();
    EXPECT_EQ(spin.value(), 6);
    EXPECT_EQ(repeatTimer()->interval(), 100);
    fireRepeat();
    EXPECT_EQ(spin.value(), 7);

    // Off the arrow the repeat pauses; the release there adds nothing.
    QTest::mouseMove(&spin, QPoint(5, 5));
    // The timer still runs off the arrow, as fireRepeat requires it to be active, but its firing
    // no longer steps.
    fireRepeat();
    EXPECT_EQ(spin.value(), 7);
    QTest::mouseRelease(&spin, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // The release stops the timer wherever the pointer is, so no step can follow it.
    EXPECT_FALSE(repeatTimer()->isActive());
    EXPECT_EQ(spin.value(), 7);
}

TEST_F(SpinEditTest, TheHeldArrowIsDrawnSunkenWhileThePointerIsOnIt) {
    // Reads what the box hands to the style for painting: which arrow is active and whether it is
    // sunken. initStyleOption is protected in the box, hence DrawnSpinEdit.
    const auto drawn = [this] {
        QStyleOptionSpinBox option;
        spin.initStyleOption(&option);
        return std::pair{option.activeSubControls, (option.state & QStyle::State_Sunken) != 0};
    };
    const QPoint down = arrowCentre(QStyle::SC_SpinBoxDown);
    QTest::mousePress(&spin, Qt::LeftButton, Qt::NoModifier, down);
    EXPECT_EQ(drawn(), std::pair(QStyle::SubControls(QStyle::SC_SpinBoxDown), true));
    QTest::mouseMove(&spin, QPoint(5, 5));
    EXPECT_FALSE(drawn().second);
    // The press is remembered while the pointer is away: coming back sinks the arrow again without
    // a new press.
    QTest::mouseMove(&spin, down);
    EXPECT_TRUE(drawn().second);
    QTest::mouseRelease(&spin, Qt::LeftButton, Qt::NoModifier, down);
    EXPECT_FALSE(drawn().second);
}

TEST_F(SpinEditTest, AnArrowHeldWhileTheBoxIsDisabledLetsGo) {
    spin.setValue(5);
    QTest::mousePress(&spin, Qt::LeftButton, Qt::NoModifier, arrowCentre(QStyle::SC_SpinBoxUp));
    ASSERT_TRUE(repeatTimer()->isActive());
    // Disabling the window disables the box in it. A disabled widget gets no mouse events, so the
    // repeat has to stop here without waiting for the release.
    window.setEnabled(false);
    EXPECT_FALSE(repeatTimer()->isActive());
    EXPECT_EQ(spin.value(), 5);
}

TEST_F(SpinEditTest, TheWheelDoesNotStep) {
    spin.setValue(5);
    // An angle of 120 is one notch of a usual wheel, which a plain QSpinBox would take as a step
    // up to 6.
    QWheelEvent wheel(QPointF(20, 10), spin.mapToGlobal(QPointF(20, 10)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&spin, &wheel);
    EXPECT_EQ(spin.value(), 5);
}

}  // namespace
}  // namespace zelvar::ui
