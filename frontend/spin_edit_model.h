#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/beeper.h"
#include "form/control.h"

namespace zelvar::frontend {

// An arrow button of a spin box, as the toolkit hit-tests the pointer.
enum class SpinArrow : std::uint8_t { None, Up, Down };

// A key as the toolkit's editor would take it. Page Up and Page Down are
// here so that they do nothing: the box steps by one only. The rest would
// change the text, whether they come as a key, a key's control character or
// a command of the editor's context menu.
enum class SpinKey : std::uint8_t {
    Up,
    Down,
    PageUp,
    PageDown,
    Backspace,
    Delete,
    Paste,
    Cut,
    Undo,
    Redo
};

// What a toolkit does for a spin box: it shows the text, keeps the focus and
// runs the repeat timer. It decides nothing.
class SpinEditHooks {
public:
    virtual ~SpinEditHooks() = default;
    // The value changed: the real control shows it as text.
    virtual void ShowValue(int value, std::string_view text) = 0;
    // A step the user asked for has been shown (also one stopped at an end);
    // Qt selects the text then, as its spin boxes do.
    virtual void StepShown() {}
    // The held arrow is drawn pressed or not from now on (ArrowDrawnPressed).
    virtual void ArrowDrawingChanged() {}
    virtual void TakeFocus() = 0;
    // The repeat timer of a held arrow: started (again) with a period in
    // milliseconds, or stopped.
    virtual void StartRepeat(int period) = 0;
    virtual void StopRepeat() = 0;
};

// A spin box (TSpinEdit), the same in both editions: a number within a range
// that changes by one at a time and is never typed into while its editor is
// off. The toolkit forwards its keys, characters, clicks on the arrows and
// timer ticks, and shows what the model answers.
//
// Up and Down step by one and stop at the ends of the range; a key that
// would change the text is refused with form::kRefusedKeyBeep; the wheel does
// nothing. An arrow steps when it is let go with the pointer still on it;
// held down it also steps after form::kSpinFirstRepeatMs and then every
// form::kSpinRepeatMs while the pointer is on it (off it the repeat pauses,
// and a release there steps nothing). A press on an arrow puts the focus
// into the box; a box that is disabled, hidden or loses the mouse while an
// arrow is held lets go of it.
class SpinEditModel {
public:
    // Keeps the hooks and the beeper, which must outlive it.
    SpinEditModel(SpinEditHooks& hooks, core::Beeper& beeper, const form::SpinSettings& settings);
    SpinEditModel(const SpinEditModel&) = delete;
    SpinEditModel& operator=(const SpinEditModel&) = delete;

    // The real control is made: it shows the design value.
    void Created();

    // The number the text holds, or MinValue when it holds none.
    int Value() const { return value_; }
    // Clamped into the range; shown when the text changes.
    void SetValue(int value);
    int MinValue() const { return settings_.minimum; }
    int MaxValue() const { return settings_.maximum; }
    // The text of a value, and the value of a text.
    static std::string TextOf(int value);
    int ValueOf(std::string_view text) const;
    // The control's text was set past the model: a window text set from
    // outside, a text typed while the editor is on.
    void TextChanged(std::string_view text);
    // A step the user asked for by one of the toolkit's own means (the
    // arrows and keys come below).
    void Step(int by);

    // Each answers whether the model took the input: the control's own
    // handling must not see it then.
    bool Key(SpinKey key);
    // A character typed; the control characters below the blank are the
    // toolkit's own keys.
    bool Character(char32_t character);
    bool Wheel();

    // The left button pressed on the box, with the arrow under the pointer:
    // whether an arrow is held now.
    bool PressArrow(SpinArrow under);
    // While an arrow is held: the pointer moved, the button let go, the
    // repeat timer fired.
    bool PointerMoved(SpinArrow under);
    bool ReleaseArrow(SpinArrow under);
    void RepeatTimer();
    // The press ends without a release: the box hidden, the mouse taken by
    // another window.
    void LetGo();
    // The box's enabled state, its window's included: a disabled box lets
    // go, and a press on it holds nothing.
    void EnabledChanged(bool enabled);

    bool Held() const { return pressed_ != SpinArrow::None; }
    SpinArrow Pressed() const { return pressed_; }
    // Whether the held arrow is drawn pressed: the pointer is on it.
    bool ArrowDrawnPressed() const { return onArrow_; }

private:
    // A change of the text: refused with the beep while the editor is off.
    bool RefusedEdit();
    static int StepOf(SpinArrow arrow);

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
