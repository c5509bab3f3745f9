/*
 * Keeps a spin box's number and text together and turns keys and arrow presses into steps. Steps
 * go through SetValue, which clamps the number and shows it only when its text differs from the
 * last one known. A press on an arrow runs from PressArrow through PointerMoved and RepeatTimer to
 * ReleaseArrow or LetGo, which share the held arrow and whether the pointer is on it.
 */
#include "frontend/spin_edit_model.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <utility>

namespace zelvar::frontend {

SpinEditModel::SpinEditModel(SpinEditHooks& hooks, core::Beeper& beeper,
                             const form::SpinSettings& settings)
    : hooks_(hooks), beeper_(beeper), settings_(settings), value_(settings.minimum) {}

void SpinEditModel::SetValue(int value) {
    value_ = std::clamp(value, settings_.minimum, settings_.maximum);
    if (std::string text = TextOf(value_); text != text_) {
        text_ = std::move(text);
        hooks_.ShowValue(value_, text_);
    }
}

namespace {

// The number a text holds, or none. Digits beyond what fits are still a
// number, past the end on their side.
std::optional<long long> NumberIn(std::string_view text) {
    const char* end = text.data() + text.size();
    long long number = 0;
    const auto [last, error] = std::from_chars(text.data(), end, number);
    // The whole text must be the number: "12a" stops short of the end, and an empty text, a
    // leading blank or a plus sign is an invalid argument.
    if (last != end || error == std::errc::invalid_argument) {
        return std::nullopt;
    }
    if (error == std::errc::result_out_of_range) {
        // On overflow from_chars leaves number untouched, so the side is read from the sign; the
        // text cannot be empty here.
        return text.front() == '-' ? std::numeric_limits<long long>::min()
                                   : std::numeric_limits<long long>::max();
    }
    return number;
}

}  // namespace

void SpinEditModel::TextChanged(std::string_view text) {
    text_ = text;
    const std::optional<long long> number = NumberIn(text);
    if (!number) {
        value_ = settings_.minimum;
        return;
    }
    // Clamping happens in long long, before the narrowing to int. In a range of 0 to 60, "75"
    // gives 60 and is replaced, while "007" gives 7 and stays as typed.
    value_ = static_cast<int>(std::clamp<long long>(*number, settings_.minimum, settings_.maximum));
    // A number beyond the range is clamped as a value set is, and shown so:
    // the box never shows a number other than the one the program uses.
    if (value_ != *number) {
        text_ = TextOf(value_);
        hooks_.ShowValue(value_, text_);
    }
}

bool SpinEditModel::Key(SpinKey key) {
    if (key == SpinKey::Up || key == SpinKey::Down) {
        Step(key == SpinKey::Up ? 1 : -1);
        return true;
    }
    // Page keys are swallowed without a beep; the editing keys are taken only while the editor is
    // off.
    return key == SpinKey::Page || RefusedEdit();
}

bool SpinEditModel::RefusedEdit() {
    if (!settings_.editorEnabled) {
        beeper_.MessageBeep(core::MB_OK);
    }
    return !settings_.editorEnabled;
}

bool SpinEditModel::PressArrow(SpinArrow under) {
    pressed_ = enabled_ ? under : SpinArrow::None;
    onArrow_ = Held();
    if (Held()) {
        hooks_.TakeFocus();
        hooks_.StartRepeat(repeatPeriod_ = settings_.firstRepeatMs);
        hooks_.ArrowDrawingChanged();
    }
    return Held();
}

bool SpinEditModel::PointerMoved(SpinArrow under) {
    if (Held() && (under == pressed_) != onArrow_) {
        onArrow_ = !onArrow_;
        hooks_.ArrowDrawingChanged();
    }
    return Held();
}

bool SpinEditModel::ReleaseArrow(SpinArrow under) {
    const bool held = Held();
    // The step is worked out before LetGo clears the pressed arrow, and made after it, so the
    // arrow is no longer held when the new value is shown.
    const int by = held && under == pressed_ ? StepOfPressed() : 0;
    LetGo();
    if (by != 0) {
        Step(by);
    }
    return held;
}

void SpinEditModel::RepeatTimer() {
    if (!Held()) {
        // A tick already on its way when the arrow was let go.
        hooks_.StopRepeat();
        return;
    }
    // The first tick switches from the longer or shorter first delay to the steady period, once
    // per press: with 400 and 100 ms, ticks come at about 400, 500 and 600 ms.
    if (repeatPeriod_ != settings_.repeatMs) {
        hooks_.StartRepeat(repeatPeriod_ = settings_.repeatMs);
    }
    if (onArrow_) {
        Step(StepOfPressed());
    }
}

void SpinEditModel::LetGo() {
    if (Held()) {
        hooks_.StopRepeat();
        pressed_ = SpinArrow::None;
        onArrow_ = false;
        hooks_.ArrowDrawingChanged();
    }
}

void SpinEditModel::EnabledChanged(bool enabled) {
    enabled_ = enabled;
    if (!enabled) {
        LetGo();
    }
}

}  // namespace zelvar::frontend
