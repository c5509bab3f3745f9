#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/beeper.h"
#include "form/control.h"

namespace zelvar::frontend {

// An arrow button of a spin box, as the toolkit hit-tests the pointer.
enum class SpinArrow : std::uint8_t { None, Up, Down };

// A key as the toolkit's editor would take it: the two that step, a page up
// or down (the box steps by one only), and those that would change the text.
enum class SpinKey : std::uint8_t { Up, Down, Page, Backspace, Delete, Paste, Cut, Undo, Redo };

// What a toolkit does for a spin box; it decides nothing.
class SpinEditHooks {
public:
    virtual ~SpinEditHooks() = default;
    // The real control shows the value as text.
    virtual void ShowValue(int value, std::string_view text) = 0;
    // A step the user asked for is shown (also one stopped at an end): Qt
    // selects the text then, as its spin boxes do.
    virtual void StepShown() {}
    // The held arrow is drawn pressed or not from now on (ArrowDrawnPressed).
    virtual void ArrowDrawingChanged() {}
    virtual void TakeFocus() = 0;
    // The repeat timer: started (again) with a period in milliseconds.
    virtual void StartRepeat(int period) = 0;
    virtual void StopRepeat() = 0;
};

// A spin box (TSpinEdit), the same in both editions: a number within a range
// that changes by one at a time. Up and Down step and stop at the ends; a key
// that would change the text is refused with the default beep while the
// editor is off; the wheel does nothing. An arrow steps when it is let go
// with the pointer on it; held, it also steps at each repeat while the
// pointer is on it (off it the repeat pauses, a release there steps
// nothing). A press on an arrow takes the focus; a box disabled, hidden or
// robbed of the mouse lets go of its arrow.
class SpinEditModel {
public:
    // The hooks and the beeper must outlive it.
    SpinEditModel(SpinEditHooks& hooks, core::Beeper& beeper, const form::SpinSettings& settings);

    // The number the text holds, or MinValue when it holds none.
    int Value() const { return value_; }
    // Clamped into the range; shown when the text changes, so that the first
    // value set, the design value, is shown once the real control is made.
    void SetValue(int value);
    static std::string TextOf(int value) { return std::to_string(value); }
    // The control's text was set past the model: a window text set from
    // outside, a text typed while the editor is on. A number beyond the
    // range gives the nearest end, which replaces the text; a text that is
    // no number gives MinValue and stays as it is.
    void TextChanged(std::string_view text);
    // A step the user asked for, also by the toolkit's own means (a menu).
    void Step(int by) {
        SetValue(value_ + by);
        hooks_.StepShown();
    }

    // Whether the model took the input: the control must not handle it then.
    bool Key(SpinKey key);
    // A character typed: every one from the blank up would be typed, Ctrl+
    // Backspace's DEL among them; those below are the toolkit's keys.
    bool Character(char32_t character) { return character >= U' ' && RefusedEdit(); }
    bool Wheel() { return true; }

    // The left button pressed on the box: whether an arrow is held now.
    bool PressArrow(SpinArrow under);
    // While an arrow is held: the pointer moved, the button let go.
    bool PointerMoved(SpinArrow under);
    bool ReleaseArrow(SpinArrow under);
    void RepeatTimer();
    // The press ends without a release (the box hidden, the mouse taken).
    void LetGo();
    // Its window's state included: disabled, it lets go and holds nothing.
    void EnabledChanged(bool enabled);

    bool Held() const { return pressed_ != SpinArrow::None; }
    SpinArrow Pressed() const { return pressed_; }
    // The pointer is on the held arrow, which is drawn pressed then.
    bool ArrowDrawnPressed() const { return onArrow_; }

private:
    // Refuses a change of the text while the editor is off.
    bool RefusedEdit();
    int StepOfPressed() const { return pressed_ == SpinArrow::Up ? 1 : -1; }

    SpinEditHooks& hooks_;
    core::Beeper& beeper_;
    form::SpinSettings settings_;
    int value_;
    std::string text_;
    bool enabled_ = true;
    SpinArrow pressed_ = SpinArrow::None;
    bool onArrow_ = false;
    int repeatPeriod_ = 0;
};

}  // namespace zelvar::frontend
