// Where Tab and the arrow keys move the focus, over the main window's form
// and a small window with a larger radio group.
#include "form/tab_stops.h"

#include <gtest/gtest.h>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "form/lookup.h"
#include "form/main_window_form.h"

namespace zelvar::form {
namespace {

// What a front end answers for the controls of a window: those disabled
// (or hidden) and the radio button that is selected.
struct Now {
    std::set<std::string_view> disabled;
    std::string_view selected = "Vyp1";

    bool canFocus(const Control& control) const { return disabled.count(control.name) == 0; }
    bool isTabStopNow(const Control& control) const {
        return canFocus(control) && IsTabStop(control, control.name == selected);
    }
};

// The first run's main window: the clock-time mode, nothing armed, so
// Deaktivovať and the uptime inputs are disabled.
const Now kClockTime{.disabled = {"Button3", "PoHod", "PoMin"}, .selected = "Vyp1"};
const Now kUptime{.disabled = {"Button3", "hodina", "Minuta"}, .selected = "Vyp2"};

std::string NameOf(const Control* control) {
    return control ? std::string(control->name) : "none";
}

std::string Tab(const Now& now, const char* from, bool backward = false) {
    const Control* start = from ? &ControlNamed(Form1(), from) : nullptr;
    return NameOf(NextTabStop(Form1(), start, backward,
                              [&](const Control& control) { return now.isTabStopNow(control); }));
}

TEST(TabStops, OfARadioGroupOnlyTheSelectedButtonIsOne) {
    EXPECT_TRUE(IsTabStop(ControlNamed(Form1(), "Vyp1"), true));
    EXPECT_FALSE(IsTabStop(ControlNamed(Form1(), "Vyp2"), false));
    // A check box is one ticked or not; what takes no focus never is.
    EXPECT_TRUE(IsTabStop(ControlNamed(Form1(), "Zvuk"), false));
    EXPECT_TRUE(IsTabStop(ControlNamed(Form1(), "Button1"), false));
    EXPECT_FALSE(IsTabStop(ControlNamed(Form1(), "Label5"), true));
    EXPECT_FALSE(IsTabStop(ControlNamed(Form1(), "GroupBox"), true));
}

// Round the window both ways, skipping the disabled controls and the radio
// button that is not selected.
TEST(TabStops, TabGoesRoundTheWindowAndShiftTabTheOtherWay) {
    const std::vector<std::string> clockTime{"Button1", "Button2", "Vyp1",  "hodina",   "Minuta",
                                             "Zvuk",    "Tray",    "Enter", "Aktivovat"};
    const std::vector<std::string> uptime{"Button1", "Button2", "PoMin", "PoHod",    "Vyp2",
                                          "Zvuk",    "Tray",    "Enter", "Aktivovat"};
    for (const auto& [now, expected] : {std::pair{kClockTime, clockTime}, {kUptime, uptime}}) {
        SCOPED_TRACE(std::string(now.selected));
        std::vector<std::string> forward;
        std::string at = Tab(now, nullptr);
        for (std::size_t step = 0; step < expected.size(); ++step) {
            forward.push_back(at);
            at = Tab(now, forward.back().c_str());
        }
        EXPECT_EQ(forward, expected);
        EXPECT_EQ(at, expected.front()) << "round the window";
        std::vector<std::string> backward;
        at = Tab(now, nullptr, true);
        for (std::size_t step = 0; step < expected.size(); ++step) {
            backward.push_back(at);
            at = Tab(now, backward.back().c_str(), true);
        }
        EXPECT_EQ(backward, std::vector<std::string>(expected.rbegin(), expected.rend()));
    }
}

TEST(TabStops, FromAControlThatIsNoStopNowTheNextOneThatIs) {
    struct Case {
        const char* from;
        bool backward;
        const char* to;
    };
    // As when the focused control has just been disabled, or the focus is on
    // a radio button that a click did not select.
    const Case cases[] = {
        {"Button3", false, "Vyp1"},      {"Button3", true, "Button2"}, {"PoMin", false, "Vyp1"},
        {"Vyp2", false, "Zvuk"},         {"Vyp2", true, "Minuta"},     {"Label5", false, "Button1"},
        {"Aktivovat", false, "Button1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Tab(kClockTime, c.from, c.backward), c.to)
            << c.from << (c.backward ? " backward" : " forward");
    }
}

TEST(TabStops, TheOnlyStopKeepsTheFocusAndWithNoneThereIsNoTarget) {
    Now onlyKoniec{.disabled = {}, .selected = "Vyp1"};
    Now nothing{.disabled = {}, .selected = "none"};
    for (const Control* control : TabOrder(Form1())) {
        nothing.disabled.insert(control->name);
        if (control->name != "Button2") {
            onlyKoniec.disabled.insert(control->name);
        }
    }
    EXPECT_EQ(Tab(onlyKoniec, "Button2"), "Button2");
    EXPECT_EQ(Tab(onlyKoniec, "Button2", true), "Button2");
    EXPECT_EQ(Tab(onlyKoniec, nullptr), "Button2");
    EXPECT_EQ(Tab(nothing, nullptr), "none");
    EXPECT_EQ(Tab(nothing, "Button1"), "none");
}

// Three radio buttons in a frame and one more on the window, which is a
// group of its own.
constexpr std::array kGroupControls{
    Control{.name = "Frame", .kind = Kind::GroupBox, .parent = "W", .tabOrder = 0},
    Control{.name = "A", .kind = Kind::RadioButton, .parent = "Frame", .tabOrder = 0},
    Control{.name = "B", .kind = Kind::RadioButton, .parent = "Frame", .tabOrder = 1},
    Control{.name = "Box", .kind = Kind::CheckBox, .parent = "Frame", .tabOrder = 2},
    Control{.name = "C", .kind = Kind::RadioButton, .parent = "Frame", .tabOrder = 3},
    Control{.name = "Alone", .kind = Kind::RadioButton, .parent = "W", .tabOrder = 1},
};
constexpr Window kGroups{.name = "W", .controls = kGroupControls};

std::string Arrow(const char* from, bool forward, std::set<std::string_view> disabled = {}) {
    return NameOf(ArrowTarget(kGroups, ControlNamed(kGroups, from), forward,
                              [&](const Control& c) { return disabled.count(c.name) == 0; }));
}

TEST(RadioGroups, AreTheRadioButtonsOfOneParentInTheOrderTheyAreMade) {
    std::vector<std::string> names;
    for (const Control* radio : RadioGroupOf(kGroups, ControlNamed(kGroups, "B"))) {
        names.emplace_back(radio->name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(RadioGroupOf(kGroups, ControlNamed(kGroups, "Alone")).size(), 1U);
    EXPECT_EQ(RadioGroupOf(Form1(), ControlNamed(Form1(), "Vyp2")).size(), 2U);
}

TEST(RadioGroups, TheArrowsGoRoundTheGroupSkippingWhatCannotTakeTheFocus) {
    struct Case {
        const char* from;
        bool forward;
        std::set<std::string_view> disabled;
        const char* to;
    };
    const Case cases[] = {
        {"A", true, {}, "B"},
        {"B", true, {}, "C"},
        {"C", true, {}, "A"},
        {"A", false, {}, "C"},
        {"B", true, {"C"}, "A"},
        {"A", false, {"C"}, "B"},
        {"A", true, {"B", "C"}, "none"},
        {"Alone", true, {}, "none"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Arrow(c.from, c.forward, c.disabled), c.to)
            << c.from << (c.forward ? " forward" : " backward");
    }
    // The main window's two: each arrow goes to the other one.
    const auto target = [](const char* from, bool forward) {
        return NameOf(ArrowTarget(Form1(), ControlNamed(Form1(), from), forward,
                                  [](const Control&) { return true; }));
    };
    EXPECT_EQ(target("Vyp1", true), "Vyp2");
    EXPECT_EQ(target("Vyp2", true), "Vyp1");
    EXPECT_EQ(target("Vyp1", false), "Vyp2");
}

}  // namespace
}  // namespace zelvar::form
