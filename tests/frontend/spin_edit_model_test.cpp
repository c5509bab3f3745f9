// The spin box's model: its value and text, the keys it steps on or refuses,
// and the arrows under the mouse with their repeat.
#include "frontend/spin_edit_model.h"

#include <gtest/gtest.h>
#include <cctype>
#include <string>
#include <vector>

#include "form/lookup.h"
#include "form/main_window_form.h"
#include "tests/fakes/event_log.h"
#include "tests/fakes/recording_platform.h"
#include "tests/fakes/recording_spin_edit_hooks.h"

namespace zelvar::frontend {
namespace {

const form::SpinSettings& Hodina() {
    return form::ControlNamed(form::Form1(), "hodina").spin;
}

class SpinEditModelTest : public ::testing::Test {
protected:
    SpinEditModelTest() { model.SetValue(Hodina().value); }

    // The beeps since the last call.
    std::vector<std::uint32_t> beeps() {
        std::vector<std::uint32_t> types = beeper.types;
        beeper.types.clear();
        return types;
    }

    fakes::EventLog log;
    fakes::RecordingBeeper beeper{log};
    fakes::RecordingSpinEditHooks hooks;
    SpinEditModel model{hooks, beeper, Hodina()};
};

TEST_F(SpinEditModelTest, TheFirstValueSetIsShownEvenAtTheMinimum) {
    EXPECT_EQ(hooks.shown, std::vector<std::string>{"0"});
    EXPECT_EQ(model.Value(), 0);
}

TEST_F(SpinEditModelTest, EveryValueSetIsClampedAndShownOnlyWhenItsTextChanges) {
    const std::pair<int, int> cases[] = {{-1, 0}, {12, 12}, {23, 23}, {24, 23}, {30, 23}, {0, 0}};
    for (const auto& [value, shown] : cases) {
        hooks.shown.clear();
        const int before = model.Value();
        model.SetValue(value);
        EXPECT_EQ(model.Value(), shown) << value;
        EXPECT_EQ(hooks.shown, shown == before ? std::vector<std::string>{}
                                               : std::vector<std::string>{std::to_string(shown)})
            << value;
        EXPECT_EQ(hooks.shownValue, shown) << value;
    }
    EXPECT_EQ(hooks.stepsShown, 0) << "a value set is no step";

    SpinEditModel poHod(hooks, beeper, form::ControlNamed(form::Form1(), "PoHod").spin);
    poHod.SetValue(100);
    EXPECT_EQ(poHod.Value(), 99) << "the longest uptime is 99 h";
}

struct TextCase {
    const char* text;
    int value;
    // What the box is told to show instead, or nothing: the text stays.
    const char* shown;
};

// A text set past the model (a window text set from outside) is read as the
// number it holds, clamped into the range as a value set is and then shown
// as that end, or as the minimum when it holds no number, which it keeps.
TEST_F(SpinEditModelTest, ATextSetFromOutsideIsReadAsItsNumberClampedOrTheMinimum) {
    const TextCase cases[] = {
        {"7", 7, nullptr},        {"23", 23, nullptr},
        {"0", 0, nullptr},        {"05", 5, nullptr},
        {"24", 23, "23"},         {"50", 23, "23"},
        {"-1", 0, "0"},           {"99999999999", 23, "23"},
        {"-99999999999", 0, "0"}, {"999999999999999999999999", 23, "23"},
        {"x", 0, nullptr},        {"", 0, nullptr},
        {" 7", 0, nullptr},       {"7a", 0, nullptr},
        {"-", 0, nullptr},        {"+7", 0, nullptr},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.text);
        model.SetValue(12);
        hooks.shown.clear();
        model.TextChanged(c.text);
        EXPECT_EQ(model.Value(), c.value);
        EXPECT_EQ(hooks.shown,
                  c.shown ? std::vector<std::string>{c.shown} : std::vector<std::string>{});
        if (c.shown != nullptr) {
            EXPECT_EQ(hooks.shownValue, c.value);
        }
    }
    SpinEditModel poHod(hooks, beeper, form::ControlNamed(form::Form1(), "PoHod").spin);
    poHod.TextChanged("100");
    EXPECT_EQ(poHod.Value(), 99) << "the longest uptime is 99 h";
}

// The text the model last knows is what a value set is compared with: after
// a text it kept, the same value is written again; after one it replaced,
// the end is not written twice.
TEST_F(SpinEditModelTest, AValueSetAfterATextFromOutsideShowsWhatTheTextLacks) {
    model.TextChanged("x");
    hooks.shown.clear();
    model.SetValue(0);
    EXPECT_EQ(hooks.shown, std::vector<std::string>{"0"});
    model.TextChanged("x");
    EXPECT_TRUE(model.Key(SpinKey::Up));
    EXPECT_EQ(model.Value(), 1) << "a step goes from the minimum";

    model.TextChanged("30");
    hooks.shown.clear();
    model.SetValue(23);
    EXPECT_EQ(hooks.shown, std::vector<std::string>{});
    EXPECT_TRUE(model.Key(SpinKey::Up));
    EXPECT_EQ(model.Value(), 23) << "the clamped value is the top of the range";
}

struct KeyCase {
    const char* what;
    int from;
    SpinKey key;
    int to;
    bool beeps;
};

TEST_F(SpinEditModelTest, UpAndDownStepByOneAndStopAtTheEndsAndEditingKeysOnlyBeep) {
    using K = SpinKey;
    const KeyCase cases[] = {
        {"Up", 5, K::Up, 6, false},
        {"Down", 5, K::Down, 4, false},
        {"Up at the top", 23, K::Up, 23, false},
        {"Down at 0", 0, K::Down, 0, false},
        {"Page Up", 5, K::Page, 5, false},
        {"Page Down", 5, K::Page, 5, false},
        {"Backspace", 5, K::Backspace, 5, true},
        {"Delete", 5, K::Delete, 5, true},
        {"Paste", 5, K::Paste, 5, true},
        {"Cut", 5, K::Cut, 5, true},
        {"Undo", 5, K::Undo, 5, true},
        {"Redo", 5, K::Redo, 5, true},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        model.SetValue(c.from);
        hooks.shown.clear();
        EXPECT_TRUE(model.Key(c.key)) << "the control's own handling never sees it";
        EXPECT_EQ(model.Value(), c.to);
        EXPECT_EQ(hooks.shown.empty(), c.from == c.to);
        EXPECT_EQ(beeps(),
                  c.beeps ? std::vector<std::uint32_t>{core::MB_OK} : std::vector<std::uint32_t>{});
    }
}

TEST_F(SpinEditModelTest, APrintableCharacterOnlyBeepsAndAControlCharacterIsTheToolkits) {
    const std::pair<char32_t, bool> cases[] = {
        {U'7', true},    {U'a', true},   {U' ', true},   {U'č', true},  {0x7F, true},
        {0x1F600, true}, {U'\t', false}, {U'\r', false}, {0x01, false}, {0x03, false}};
    model.SetValue(5);
    for (const auto& [character, refused] : cases) {
        SCOPED_TRACE(static_cast<unsigned>(character));
        EXPECT_EQ(model.Character(character), refused);
        EXPECT_EQ(beeps().size(), refused ? 1U : 0U);
        EXPECT_EQ(model.Value(), 5);
    }
}

TEST(SpinEditModel, WithItsEditorOnTheEditingKeysAreTheControlsOwn) {
    fakes::EventLog log;
    fakes::RecordingBeeper beeper{log};
    fakes::RecordingSpinEditHooks hooks;
    SpinEditModel model(hooks, beeper,
                        {.minimum = 0, .maximum = 9, .value = 3, .editorEnabled = true});
    for (const SpinKey key : {SpinKey::Backspace, SpinKey::Delete, SpinKey::Paste, SpinKey::Cut,
                              SpinKey::Undo, SpinKey::Redo}) {
        EXPECT_FALSE(model.Key(key));
    }
    EXPECT_FALSE(model.Character(U'7'));
    EXPECT_TRUE(beeper.types.empty());
    model.TextChanged("7");
    EXPECT_TRUE(model.Key(SpinKey::Up));
    EXPECT_EQ(model.Value(), 8);
}

TEST_F(SpinEditModelTest, TheWheelDoesNothing) {
    model.SetValue(5);
    hooks.shown.clear();
    EXPECT_TRUE(model.Wheel());
    EXPECT_EQ(model.Value(), 5);
    EXPECT_TRUE(hooks.shown.empty());
    EXPECT_TRUE(beeper.types.empty());
}

// A step the user asks for is marked even where it stops at an end, as the
// toolkit's own steps are.
TEST_F(SpinEditModelTest, EveryStepTheUserAsksForIsMarked) {
    model.SetValue(23);
    model.Step(1);
    model.Key(SpinKey::Down);
    model.PressArrow(SpinArrow::Up);
    model.ReleaseArrow(SpinArrow::Up);
    EXPECT_EQ(hooks.stepsShown, 3);
    EXPECT_EQ(model.Value(), 23);
    model.Key(SpinKey::Page);
    model.Key(SpinKey::Paste);
    EXPECT_EQ(hooks.stepsShown, 3);
}

// What happens to the arrows, one after the other.
enum class Event {
    PressUp,
    PressDown,
    PressElsewhere,
    MoveOn,
    MoveOff,
    MoveToTheOther,
    Tick,
    ReleaseOn,
    ReleaseOff,
    LetGo,
    Disable,
    Enable,
};

struct ArrowCase {
    const char* what;
    std::vector<Event> events;
    // The value after each event, from 5.
    std::vector<int> values;
    // The repeat timer's period after each event, 0 while stopped.
    std::vector<int> periods;
};

constexpr int kFirst = 400;
constexpr int kNext = 100;

using E = Event;
const ArrowCase kArrowCases[] = {
    {"a click on up steps on the release", {E::PressUp, E::ReleaseOn}, {5, 6}, {kFirst, 0}},
    {"a click on down", {E::PressDown, E::ReleaseOn}, {5, 4}, {kFirst, 0}},
    {"let go away from the arrow",
     {E::PressUp, E::MoveOff, E::ReleaseOff},
     {5, 5, 5},
     {kFirst, kFirst, 0}},
    {"let go on the other arrow",
     {E::PressUp, E::MoveToTheOther, E::ReleaseOff},
     {5, 5, 5},
     {kFirst, kFirst, 0}},
    {"held: after 400 ms, then every 100 ms, and the release once more",
     {E::PressUp, E::Tick, E::Tick, E::Tick, E::ReleaseOn},
     {5, 6, 7, 8, 9},
     {kFirst, kNext, kNext, kNext, 0}},
    {"off the arrow the repeat pauses, back on it goes on",
     {E::PressDown, E::Tick, E::MoveOff, E::Tick, E::Tick, E::MoveOn, E::Tick},
     {5, 4, 4, 4, 4, 4, 3},
     {kFirst, kNext, kNext, kNext, kNext, kNext, kNext}},
    {"a press away from the arrows holds nothing",
     {E::PressElsewhere, E::Tick, E::ReleaseOn},
     {5, 5, 5},
     {0, 0, 0}},
    {"a tick on its way after the release steps nothing",
     {E::PressUp, E::ReleaseOn, E::Tick},
     {5, 6, 6},
     {kFirst, 0, 0}},
    {"the mouse taken while held",
     {E::PressUp, E::LetGo, E::Tick, E::ReleaseOn},
     {5, 5, 5, 5},
     {kFirst, 0, 0, 0}},
    {"disabled while held: a tick on its way and a release step nothing",
     {E::PressUp, E::Disable, E::Tick, E::Enable, E::ReleaseOn},
     {5, 5, 5, 5, 5},
     {kFirst, 0, 0, 0, 0}},
    {"a press on a disabled box holds nothing",
     {E::Disable, E::PressUp, E::ReleaseOn},
     {5, 5, 5},
     {0, 0, 0}},
};

class SpinArrowCases : public SpinEditModelTest, public ::testing::WithParamInterface<ArrowCase> {
protected:
    void Run(Event event) {
        const auto other = [this] {
            return model.Pressed() == SpinArrow::Up ? SpinArrow::Down : SpinArrow::Up;
        };
        switch (event) {
            case E::PressUp:
                model.PressArrow(SpinArrow::Up);
                break;
            case E::PressDown:
                model.PressArrow(SpinArrow::Down);
                break;
            case E::PressElsewhere:
                model.PressArrow(SpinArrow::None);
                break;
            case E::MoveOn:
                model.PointerMoved(model.Pressed());
                break;
            case E::MoveOff:
                model.PointerMoved(SpinArrow::None);
                break;
            case E::MoveToTheOther:
                model.PointerMoved(other());
                break;
            case E::Tick:
                model.RepeatTimer();
                break;
            case E::ReleaseOn:
                model.ReleaseArrow(model.Held() ? model.Pressed() : SpinArrow::Up);
                break;
            case E::ReleaseOff:
                model.ReleaseArrow(SpinArrow::None);
                break;
            case E::LetGo:
                model.LetGo();
                break;
            case E::Disable:
                model.EnabledChanged(false);
                break;
            case E::Enable:
                model.EnabledChanged(true);
                break;
        }
    }
};

TEST_P(SpinArrowCases, StepAsTheMouseHoldsThem) {
    model.SetValue(5);
    std::vector<int> values;
    std::vector<int> periods;
    for (const Event event : GetParam().events) {
        Run(event);
        values.push_back(model.Value());
        periods.push_back(hooks.repeatPeriod);
    }
    EXPECT_EQ(values, GetParam().values);
    EXPECT_EQ(periods, GetParam().periods);
    EXPECT_TRUE(beeper.types.empty());
}

INSTANTIATE_TEST_SUITE_P(Events, SpinArrowCases, ::testing::ValuesIn(kArrowCases),
                         [](const ::testing::TestParamInfo<ArrowCase>& param) {
                             std::string name;
                             for (const char* c = param.param.what; *c; ++c) {
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             }
                             return name;
                         });

TEST_F(SpinEditModelTest, APressOnAnArrowTakesTheFocusAndOneElsewhereLeavesItToTheControl) {
    EXPECT_FALSE(model.PressArrow(SpinArrow::None));
    EXPECT_EQ(hooks.focusTaken, 0);
    EXPECT_FALSE(model.PointerMoved(SpinArrow::Up)) << "a move with nothing held is the control's";
    EXPECT_FALSE(model.ReleaseArrow(SpinArrow::Up)) << "and so is the release";
    EXPECT_TRUE(model.PressArrow(SpinArrow::Down));
    EXPECT_EQ(hooks.focusTaken, 1);
    EXPECT_TRUE(model.PointerMoved(SpinArrow::None));
    EXPECT_TRUE(model.ReleaseArrow(SpinArrow::None));
}

// The pressed arrow is drawn sunken while the pointer is on it: the toolkit
// hears when that changes.
TEST_F(SpinEditModelTest, TheToolkitHearsWhenThePressedArrowsDrawingChanges) {
    ASSERT_TRUE(model.PressArrow(SpinArrow::Up));
    EXPECT_EQ(model.Pressed(), SpinArrow::Up);
    EXPECT_TRUE(model.ArrowDrawnPressed());
    EXPECT_EQ(hooks.drawings, 1);
    model.PointerMoved(SpinArrow::Up);
    EXPECT_EQ(hooks.drawings, 1);
    model.PointerMoved(SpinArrow::Down);
    EXPECT_FALSE(model.ArrowDrawnPressed());
    EXPECT_EQ(hooks.drawings, 2);
    model.PointerMoved(SpinArrow::None);
    EXPECT_EQ(hooks.drawings, 2);
    model.PointerMoved(SpinArrow::Up);
    EXPECT_TRUE(model.ArrowDrawnPressed());
    EXPECT_EQ(hooks.drawings, 3);
    model.LetGo();
    EXPECT_EQ(model.Pressed(), SpinArrow::None);
    EXPECT_FALSE(model.ArrowDrawnPressed());
    EXPECT_EQ(hooks.drawings, 4);
    model.LetGo();
    EXPECT_EQ(hooks.drawings, 4) << "nothing held, nothing to draw again";
}

}  // namespace
}  // namespace zelvar::frontend
