// The enabling rules against the layout they act on.
#include "form/enabling.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "form/lookup.h"
#include "form/main_window_form.h"

namespace zelvar::form {
namespace {

constexpr EnablingRule kRules[] = {EnablingRule::Vyp1Click, EnablingRule::Vyp2Click,
                                   EnablingRule::ZamkniVolby};

std::set<std::string_view> Touched(EnablingRule rule) {
    std::set<std::string_view> names;
    for (const Enabling& entry : EnablingOf(rule)) {
        names.insert(entry.control);
    }
    return names;
}

// Whether the control lies inside the frame, at any depth, or is the frame.
bool Within(std::string_view name, std::string_view frame) {
    while (name != frame && !IsWindowItself(Form1(), name)) {
        name = ControlNamed(Form1(), name).parent;
    }
    return name == frame;
}

TEST(EnablingRules, NameEachControlOfTheMainWindowOnce) {
    for (const EnablingRule rule : kRules) {
        std::set<std::string_view> seen;
        for (const Enabling& entry : EnablingOf(rule)) {
            EXPECT_NE(FindControl(Form1(), entry.control), nullptr) << entry.control;
            EXPECT_TRUE(seen.insert(entry.control).second) << entry.control << " twice";
        }
    }
}

// Switching the mode leaves no control in the state of the other mode.
TEST(EnablingRules, TheTwoModesSetTheSameControls) {
    EXPECT_EQ(Touched(EnablingRule::Vyp1Click), Touched(EnablingRule::Vyp2Click));
}

// Each mode enables its frame with all it holds and disables the other's.
TEST(EnablingRules, EachModeEnablesItsFrameAndDisablesTheOther) {
    for (const Control& control : Form1().controls) {
        const bool clock = Within(control.name, "GroupBox1");
        const bool uptime = Within(control.name, "GroupBox2");
        if (!clock && !uptime) {
            continue;
        }
        EXPECT_EQ(EnablingIn(EnablingRule::Vyp1Click, control.name), clock) << control.name;
        EXPECT_EQ(EnablingIn(EnablingRule::Vyp2Click, control.name), uptime) << control.name;
    }
}

// While armed nothing that chooses the mode or a target can be used; the
// frames keep their state, and the options and buttons stay usable.
TEST(EnablingRules, AnArmedScheduleLocksTheChoicesAndNothingElse) {
    std::set<std::string_view> locked;
    for (const Enabling& entry : EnablingOf(EnablingRule::ZamkniVolby)) {
        EXPECT_FALSE(entry.enabled) << entry.control;
        locked.insert(entry.control);
    }
    for (const Control& control : Form1().controls) {
        const bool choice = control.kind == Kind::RadioButton || control.kind == Kind::SpinEdit;
        if (choice) {
            EXPECT_EQ(locked.count(control.name), 1U) << control.name;
        }
        if (control.kind == Kind::GroupBox || control.kind == Kind::CheckBox ||
            control.kind == Kind::Button || control.kind == Kind::SpeedButton) {
            EXPECT_EQ(locked.count(control.name), 0U) << control.name;
        }
    }
    // Everything it locks is one of the modes' controls.
    for (const std::string_view name : locked) {
        EXPECT_EQ(Touched(EnablingRule::Vyp1Click).count(name), 1U) << name;
    }
}

// The status, the remaining time, the link and the frame "Typ vypnutia" are
// no rule's.
TEST(EnablingRules, LeaveTheRestOfTheWindowAlone) {
    for (const char* name :
         {"GroupBox", "Bevel1", "Zvuk", "Tray", "Enter", "Aktivovat", "Button1", "Button2",
          "Button3", "SpeedButton1", "web", "Label4", "Stav", "Label12", "OKolko"}) {
        for (const EnablingRule rule : kRules) {
            EXPECT_EQ(EnablingIn(rule, name), std::nullopt) << name;
        }
    }
}

}  // namespace
}  // namespace zelvar::form
