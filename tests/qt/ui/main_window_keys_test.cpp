// The keyboard on the main window's buttons: Enter, keypad Enter and Space
// press the button that has the focus, and no button is a default button.
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <functional>
#include <memory>
#include <vector>

#include "qt/ui/spin_edit.h"
#include "tests/qt/ui/program_fixture.h"

namespace zelvar::ui {
namespace {

using zelvar::testing::ProgramTest;

struct Key {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// Qt has two codes for the two Enter keys, and the keypad's comes with its own modifier. Tests
// pick the Enter keys by their places 0 and 1, so the order matters.
const Key kPressingKeys[] = {{"Enter", Qt::Key_Return, Qt::NoModifier},
                             {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
                             {"Space", Qt::Key_Space, Qt::NoModifier}};

// The settings are planted before each test, but start() is left to the test, which may plant more
// before it.
class MainWindowKeys : public ProgramTest {
protected:
    void SetUp() override { plantSavedSettings(); }

    // The order gives the places used by clicks() and by the rows below: 0 is "Aktivovať", 1
    // "Koniec" and 2 "Deaktivovať".
    std::vector<QPushButton*> buttons() { return {form().Button1, form().Button2, form().Button3}; }

    // Counts the clicks of each of the three buttons.
    void watchClicks() {
        // Dropping the old spies starts the counts at zero again, so a test can call this for each
        // key it tries. A spy cannot be copied or moved, hence the pointers.
        spies_.clear();
        for (QPushButton* button : buttons()) {
            spies_.push_back(std::make_unique<QSignalSpy>(button, &QPushButton::clicked));
        }
    }
    std::vector<int> clicks() const {
        std::vector<int> counts;
        for (const auto& spy : spies_) {
            counts.push_back(static_cast<int>(spy->count()));
        }
        return counts;
    }

    // Types the key on the focus widget, as the keyboard does.
    static void type(const Key& key) {
        // A failed assertion here ends only this function and not the test that called it.
        // keyClick sends the press and the release; a button pressed with Space clicks on the
        // release.
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, key.key, key.modifiers);
    }

private:
    std::vector<std::unique_ptr<QSignalSpy>> spies_;
};

TEST_F(MainWindowKeys, EnterKeypadEnterAndSpacePressTheFocusedButton) {
    struct Row {
        const char* button;
        // Brings the window to the state in which the button is enabled.
        std::function<void(TForm1&)> before;
        std::size_t index;
        // Asks the controller for the effect, so that a click that reaches no handler does not
        // pass.
        std::function<bool(TForm1&)> pressed;
    };
    const Row rows[] = {
        {"Aktivovať", [](TForm1&) {}, 0,
         [](TForm1& form) { return form.controller().scheduleState().Aktivne; }},
        {"Koniec", [](TForm1&) {}, 1, [](TForm1& form) { return form.controller().wasClosed(); }},
        {"Deaktivovať", [](TForm1& form) { form.controller().Button1Click(); }, 2,
         [](TForm1& form) {
             return !form.controller().scheduleState().Aktivne && form.Button1->isEnabled();
         }},
    };
    for (const Row& row : rows) {
        for (const Key& key : kPressingKeys) {
            SCOPED_TRACE(std::string(key.name) + " on " + row.button);
            // Each pair of button and key has a start of its own, because the key changes the
            // state: after "Koniec" the window is closed, after "Aktivovať" the schedule is armed.
            start();
            showActive();
            row.before(form());
            QPushButton* button = buttons()[row.index];
            ASSERT_EQ(button->text(), QString::fromUtf8(row.button));
            button->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(QApplication::focusWidget(), button);
            // Asked only once the focus is there, because in a Qt dialog an auto-default button
            // becomes the default one on getting it.
            EXPECT_FALSE(button->isDefault()) << "focused, it is no default button";
            // Set up after before() has run, so that only the key is counted. For "Deaktivovať"
            // the counts must be 0, 0, 1.
            watchClicks();
            type(key);
            std::vector<int> expected(3, 0);
            expected[row.index] = 1;
            EXPECT_EQ(clicks(), expected);
            EXPECT_TRUE(row.pressed(form()));
        }
    }
}

TEST_F(MainWindowKeys, AHeldEnterPressesTheButtonOnce) {
    // Held after it closed the confirmation, it would press "Koniec" next.
    start();
    showActive();
    form().Button2->setFocus(Qt::TabFocusReason);
    watchClicks();
    // One real press and two repeats, without a release between them, are what a held key sends.
    // The events are made by hand because keyClick releases the key each time.
    for (const bool repeat : {false, true, true}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), repeat);
        // Sent to the button itself, so the repeats reach it wherever the focus is after the first
        // press.
        QApplication::sendEvent(form().Button2, &press);
    }
    EXPECT_EQ(clicks(), (std::vector<int>{0, 1, 0}));
}

TEST_F(MainWindowKeys, EnterElsewherePressesNoButton) {
    start();
    showActive();
    for (QWidget* focus : std::initializer_list<QWidget*>{form().Zvuk, form().Aktivovat}) {
        SCOPED_TRACE(focus->objectName().toStdString());
        focus->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), focus);
        watchClicks();
        // Only the two Enter keys are tried: Space has a use of its own on a control that can be
        // checked.
        type(kPressingKeys[0]);
        type(kPressingKeys[1]);
        EXPECT_EQ(clicks(), (std::vector<int>{0, 0, 0}));
        EXPECT_FALSE(form().controller().wasClosed());
        for (QPushButton* button : buttons()) {
            EXPECT_FALSE(button->isDefault()) << button->objectName().toStdString();
        }
    }
}

TEST_F(MainWindowKeys, AfterAStartThatArmsTheScheduleEnterOnKoniecEndsTheProgram) {
    registry.plantString("Aktivovat", "1");
    start();
    showActive();
    ASSERT_EQ(QApplication::focusWidget(), form().Button2) << "the first focus is on Koniec";
    // Changed while the program runs, to have a setting to look for in the registry once Enter has
    // ended it.
    form().Zvuk->setChecked(true);
    QSignalSpy closed(&form(), &TForm1::closed);
    type(kPressingKeys[0]);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(form().controller().wasClosed());
    EXPECT_FALSE(form().isVisible());
    EXPECT_EQ(registry.text("Zvuk"), "1") << "saved as a click saves";
}

// The arrows go round the two radio buttons, each to the other one, and
// select it as a click does: its handler runs, and it is the Tab stop.
TEST_F(MainWindowKeys, TheArrowsMoveRoundTheRadioButtonsAndSelectThem) {
    start();
    showActive();
    form().Vyp1->setFocus(Qt::TabFocusReason);
    struct Step {
        Qt::Key key;
        QRadioButton* TForm1::*selected;
    };
    // Each step begins where the last one ended, so the rows cannot be reordered freely. From
    // Vyp1, Down goes to Vyp2 and Down again comes round to Vyp1; Up from there comes round the
    // other way, to Vyp2.
    const Step steps[] = {{Qt::Key_Down, &TForm1::Vyp2}, {Qt::Key_Down, &TForm1::Vyp1},
                          {Qt::Key_Up, &TForm1::Vyp2},   {Qt::Key_Right, &TForm1::Vyp1},
                          {Qt::Key_Left, &TForm1::Vyp2}, {Qt::Key_Up, &TForm1::Vyp1}};
    for (const Step& step : steps) {
        QRadioButton* selected = form().*step.selected;
        SCOPED_TRACE(::testing::Message()
                     << "key " << step.key << " to " << selected->objectName().toStdString());
        type({"arrow", step.key, Qt::NoModifier});
        EXPECT_EQ(QApplication::focusWidget(), selected);
        EXPECT_TRUE(selected->isChecked());
        // Vyp2 goes with PoHod and Vyp1 with hodina, and only the chosen one's field is enabled.
        // That shows the handler at work, which a moved check mark alone would not.
        const bool uptime = selected == form().Vyp2;
        EXPECT_EQ(form().PoHod->isEnabled(), uptime) << "its handler ran";
        EXPECT_EQ(form().hodina->isEnabled(), !uptime);
        // Just one of the two takes part in the Tab order, so Tab enters the pair at the selected
        // button; the other is reached with the arrows.
        EXPECT_TRUE(selected->focusPolicy() & Qt::TabFocus);
        QRadioButton* other = uptime ? form().Vyp1 : form().Vyp2;
        EXPECT_FALSE(other->focusPolicy() & Qt::TabFocus);
    }
}

}  // namespace
}  // namespace zelvar::ui
