// Which key presses a button, moves the focus or selects a radio button,
// and which keys the small dialogs refuse, for both editions.
#include "frontend/control_keys.h"

#include <gtest/gtest.h>

namespace zelvar::frontend {
namespace {

using form::Kind;

struct Case {
    const char* what;
    Kind focused;
    KeyPress press;
    KeyAction action;
};

const Case kCases[] = {
    {"Enter on a button", Kind::Button, {.key = Key::Enter}, KeyAction::Press},
    {"a held Enter's repeat", Kind::Button, {.key = Key::Enter, .repeat = true}, KeyAction::Ignore},
    {"Shift+Enter", Kind::Button, {.key = Key::Enter, .shift = true}, KeyAction::Ignore},
    {"Ctrl+Enter", Kind::Button, {.key = Key::Enter, .control = true}, KeyAction::Ignore},
    {"Alt+Enter", Kind::Button, {.key = Key::Enter, .alt = true}, KeyAction::Ignore},
    {"Space on a button is the toolkit's press",
     Kind::Button,
     {.key = Key::Space},
     KeyAction::Toolkit},
    {"Enter on a check box", Kind::CheckBox, {.key = Key::Enter}, KeyAction::Toolkit},
    {"Enter on a radio button", Kind::RadioButton, {.key = Key::Enter}, KeyAction::Toolkit},
    {"Tab", Kind::CheckBox, {.key = Key::Tab}, KeyAction::FocusNext},
    {"Shift+Tab", Kind::SpinEdit, {.key = Key::Tab, .shift = true}, KeyAction::FocusPrevious},
    {"Tab on a button", Kind::Button, {.key = Key::Tab}, KeyAction::FocusNext},
    {"Tab on a label, which never has the focus",
     Kind::Label,
     {.key = Key::Tab},
     KeyAction::Toolkit},
    {"Down on a radio button", Kind::RadioButton, {.key = Key::Down}, KeyAction::SelectNext},
    {"Right on a radio button", Kind::RadioButton, {.key = Key::Right}, KeyAction::SelectNext},
    {"Up on a radio button", Kind::RadioButton, {.key = Key::Up}, KeyAction::SelectPrevious},
    {"Left on a radio button", Kind::RadioButton, {.key = Key::Left}, KeyAction::SelectPrevious},
    {"Down on a check box", Kind::CheckBox, {.key = Key::Down}, KeyAction::Toolkit},
    {"Up on a spin edit steps it", Kind::SpinEdit, {.key = Key::Up}, KeyAction::Toolkit},
    {"Escape on a button goes on to its dialog",
     Kind::Button,
     {.key = Key::Escape},
     KeyAction::Toolkit},
};

TEST(ActionOf, PressesMovesAndSelectsAsTheProgramsControlsDo) {
    for (const Case& c : kCases) {
        EXPECT_EQ(ActionOf(c.focused, c.press), c.action) << c.what;
    }
}

TEST(DialogActionOf, RefusesEnterAndEscapeAndLeavesTheRestToTheToolkit) {
    EXPECT_EQ(DialogActionOf({.key = Key::Escape}), KeyAction::Ignore);
    EXPECT_EQ(DialogActionOf({.key = Key::Enter}), KeyAction::Ignore);
    EXPECT_EQ(DialogActionOf({.key = Key::Enter, .control = true}), KeyAction::Ignore);
    EXPECT_EQ(DialogActionOf({.key = Key::Tab}), KeyAction::Toolkit);
    EXPECT_EQ(DialogActionOf({.key = Key::Space}), KeyAction::Toolkit);
}

}  // namespace
}  // namespace zelvar::frontend
