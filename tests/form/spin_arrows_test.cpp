// A spin edit's arrows under the mouse, and the values it takes.
#include "form/spin_arrows.h"

#include <gtest/gtest.h>
#include <cctype>
#include <string>
#include <vector>

#include "form/lookup.h"
#include "form/main_window_form.h"

namespace zelvar::form {
namespace {

using Arrow = SpinArrows::Arrow;

// What happens to the arrows, one after the other, and the step each answers
// (a press answers nothing).
enum class Event {
    PressUp,
    PressDown,
    PressElsewhere,
    MoveOn,
    MoveOff,
    Tick,
    ReleaseOn,
    ReleaseOff,
    LetGo
};

struct Case {
    const char* what;
    std::vector<Event> events;
    std::vector<int> steps;
    bool heldAtTheEnd;
};

std::vector<int> RunEvents(SpinArrows& arrows, const std::vector<Event>& events) {
    std::vector<int> steps;
    for (const Event event : events) {
        switch (event) {
            case Event::PressUp:
                arrows.press(Arrow::Up);
                break;
            case Event::PressDown:
                arrows.press(Arrow::Down);
                break;
            case Event::PressElsewhere:
                arrows.press(Arrow::None);
                break;
            case Event::MoveOn:
                arrows.moved(true);
                break;
            case Event::MoveOff:
                arrows.moved(false);
                break;
            case Event::Tick:
                steps.push_back(arrows.repeat());
                break;
            case Event::ReleaseOn:
                steps.push_back(arrows.release(true));
                break;
            case Event::ReleaseOff:
                steps.push_back(arrows.release(false));
                break;
            case Event::LetGo:
                arrows.letGo();
                break;
        }
    }
    return steps;
}

using E = Event;
const Case kCases[] = {
    {"a click on up", {E::PressUp, E::ReleaseOn}, {1}, false},
    {"a click on down", {E::PressDown, E::ReleaseOn}, {-1}, false},
    {"let go away from the arrow", {E::PressUp, E::MoveOff, E::ReleaseOff}, {0}, false},
    {"held: each tick steps, and the release once more",
     {E::PressUp, E::Tick, E::Tick, E::ReleaseOn},
     {1, 1, 1},
     false},
    {"off the arrow the repeat pauses, back on it goes on",
     {E::PressDown, E::Tick, E::MoveOff, E::Tick, E::Tick, E::MoveOn, E::Tick},
     {-1, 0, 0, -1},
     true},
    {"a press away from the arrows holds nothing",
     {E::PressElsewhere, E::Tick, E::ReleaseOn},
     {0, 0},
     false},
    {"disabled while held: a tick on its way and a release step nothing",
     {E::PressUp, E::LetGo, E::Tick, E::ReleaseOn},
     {0, 0},
     false},
};

class SpinArrowsCases : public ::testing::TestWithParam<Case> {};

TEST_P(SpinArrowsCases, StepAsTheMouseHoldsThem) {
    SpinArrows arrows;
    EXPECT_EQ(RunEvents(arrows, GetParam().events), GetParam().steps);
    EXPECT_EQ(arrows.held(), GetParam().heldAtTheEnd);
}

INSTANTIATE_TEST_SUITE_P(Events, SpinArrowsCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& param) {
                             std::string name;
                             for (const char* c = param.param.what; *c; ++c) {
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             }
                             return name;
                         });

// The pressed arrow is drawn sunken while the pointer is on it: a move tells
// when that changes.
TEST(SpinArrows, AMoveTellsWhenThePressedArrowsDrawingChanges) {
    SpinArrows arrows;
    EXPECT_FALSE(arrows.moved(false)) << "nothing held";
    ASSERT_TRUE(arrows.press(Arrow::Up));
    EXPECT_EQ(arrows.pressed(), Arrow::Up);
    EXPECT_TRUE(arrows.pointerOnArrow());
    EXPECT_FALSE(arrows.moved(true));
    EXPECT_TRUE(arrows.moved(false));
    EXPECT_FALSE(arrows.pointerOnArrow());
    EXPECT_FALSE(arrows.moved(false));
    EXPECT_TRUE(arrows.moved(true));
    arrows.letGo();
    EXPECT_EQ(arrows.pressed(), Arrow::None);
    EXPECT_FALSE(arrows.pointerOnArrow());
}

TEST(SpinEditValues, AreClampedIntoTheRange) {
    const SpinSettings& hodina = ControlNamed(Form1(), "hodina").spin;
    const std::pair<int, int> cases[] = {{-1, 0}, {0, 0}, {12, 12}, {23, 23}, {24, 23}, {30, 23}};
    for (const auto& [value, shown] : cases) {
        EXPECT_EQ(Clamped(hodina, value), shown) << value;
    }
    EXPECT_EQ(Clamped(ControlNamed(Form1(), "PoHod").spin, 100), 99);
}

}  // namespace
}  // namespace zelvar::form
