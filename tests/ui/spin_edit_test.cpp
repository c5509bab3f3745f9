#include "ui/spin_edit.h"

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
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QPoint arrowCentre(QStyle::SubControl arrow) {
        // Built by hand because the spin box's own initStyleOption() is protected. The style then
        // gives the rectangle in the widget's coordinates, which is what the mouse helpers expect.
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
        ASSERT_NE(repeatTimer(), nullptr);
        ASSERT_TRUE(repeatTimer()->isActive());
        // timeout is a private signal that outside code cannot emit, so it is invoked by name; the
        // direct connection runs the handler before this returns.
        QMetaObject::invokeMethod(repeatTimer(), "timeout", Qt::DirectConnection);
    }

    fakes::EventLog log;
    fakes::RecordingBeeper beeper{log};
    QWidget window;
    TSpinEdit spin{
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
        // With the whole text selected, an edit that got through would replace or remove the 7 and
        // be seen in text().
        spin.findChild<QLineEdit*>()->selectAll();
        QTest::keyClick(&spin, c.key, c.modifiers);
        EXPECT_EQ(beeper.types, std::vector<std::uint32_t>{core::MB_OK});
        EXPECT_EQ(spin.text(), QStringLiteral("7"));
        EXPECT_EQ(spin.value(), 7);
    }
}

TEST_F(SpinEditTest, TheContextMenuOffersNoWayToChangeTheText) {
    QStringList offered;
    // Queued before the event is sent: the menu runs its own loop inside sendEvent(), and this
    // callback reads and closes it from there.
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
    // Without this an empty list would pass the loop below unchecked.
    ASSERT_FALSE(offered.isEmpty());
    for (const QString& text : offered) {
        EXPECT_FALSE(
            text.contains(QStringLiteral("Paste")) || text.contains(QStringLiteral("Cut")) ||
            text.contains(QStringLiteral("Delete")) || text.contains(QStringLiteral("Undo")))
            << text.toStdString();
    }
}

TEST_F(SpinEditTest, UpAndDownKeysStepByOneAndStopAtTheEnds) {
    struct Case {
        int from;
        Qt::Key key;
        int to;
    };
    // The page keys leave 5 alone, where a stock Qt spin box would move by ten.
    const Case cases[] = {
        {5, Qt::Key_Up, 6},   {5, Qt::Key_Down, 4},   {23, Qt::Key_Up, 23},
        {0, Qt::Key_Down, 0}, {5, Qt::Key_PageUp, 5}, {5, Qt::Key_PageDown, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " key " << c.key);
        spin.setValue(c.from);
        QTest::keyClick(&spin, c.key);
        EXPECT_EQ(spin.value(), c.to);
    }
    // The list is not cleared between cases, so this also covers the steps refused at 0 and 23.
    EXPECT_TRUE(beeper.types.empty());
}

TEST_F(SpinEditTest, EveryValueSetIsClamped) {
    spin.setValue(30);
    EXPECT_EQ(spin.value(), 23);
    spin.setValue(-4);
    EXPECT_EQ(spin.value(), 0);
}

TEST_F(SpinEditTest, AnArrowStepsOnReleaseOverItAndTakesTheFocus) {
    spin.setValue(5);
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

TEST_F(SpinEditTest, AReleaseAwayFromTheArrowDoesNotStep) {
    spin.setValue(5);
    const QPoint up = arrowCentre(QStyle::SC_SpinBoxUp);
    QTest::mousePress(&spin, Qt::LeftButton, Qt::NoModifier, up);
    QTest::mouseMove(&spin, QPoint(5, 5));
    QTest::mouseRelease(&spin, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(spin.value(), 5);
}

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
    // fireRepeat() also asserts that the timer is active: off the arrow it keeps running and its
    // firing is ignored.
    fireRepeat();
    EXPECT_EQ(spin.value(), 7);
    QTest::mouseRelease(&spin, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_FALSE(repeatTimer()->isActive());
    EXPECT_EQ(spin.value(), 7);
}

TEST_F(SpinEditTest, AnArrowHeldWhileTheBoxIsDisabledLetsGo) {
    spin.setValue(5);
    QTest::mousePress(&spin, Qt::LeftButton, Qt::NoModifier, arrowCentre(QStyle::SC_SpinBoxUp));
    ASSERT_TRUE(repeatTimer()->isActive());
    // Disabling the window disables its child as well, with no mouse release sent; a timer left
    // running would keep stepping a disabled box. Letting go does not count as a release over the
    // arrow, so the value stays 5.
    window.setEnabled(false);
    EXPECT_FALSE(repeatTimer()->isActive());
    EXPECT_EQ(spin.value(), 5);
}

TEST_F(SpinEditTest, TheWheelDoesNotStep) {
    spin.setValue(5);
    // An angle of 120 is one notch of an ordinary wheel.
    QWheelEvent wheel(QPointF(20, 10), spin.mapToGlobal(QPointF(20, 10)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&spin, &wheel);
    EXPECT_EQ(spin.value(), 5);
}

}  // namespace
}  // namespace zelvar::ui
