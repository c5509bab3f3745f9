#include "frontend/spin_edit_model.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "form/spin_arrows.h"

namespace zelvar::frontend {

SpinEditModel::SpinEditModel(SpinEditHooks& hooks, core::Beeper& beeper,
                             const form::SpinSettings& settings)
    : hooks_(hooks),
      beeper_(beeper),
      settings_(settings),
      value_(std::clamp(settings.value, settings.minimum, settings.maximum)) {}

void SpinEditModel::Created() {
    text_ = TextOf(value_);
    hooks_.ShowValue(value_, text_);
}

void SpinEditModel::SetValue(int value) {
    value_ = std::clamp(value, settings_.minimum, settings_.maximum);
    if (std::string text = TextOf(value_); text != text_) {
        text_ = std::move(text);
        hooks_.ShowValue(value_, text_);
    }
}

std::string SpinEditModel::TextOf(int value) {
    return std::to_string(value);
}

int SpinEditModel::ValueOf(std::string_view text) const {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    return text.empty() || error != std::errc() || last != end ? settings_.minimum : value;
}

void SpinEditModel::TextChanged(std::string_view text) {
    text_ = text;
    value_ = ValueOf(text);
}

void SpinEditModel::Step(int by) {
    SetValue(value_ + by);
    hooks_.StepShown();
}

bool SpinEditModel::Key(SpinKey key) {
    switch (key) {
        case SpinKey::Up:
            Step(1);
            return true;
        case SpinKey::Down:
            Step(-1);
            return true;
        case SpinKey::PageUp:
        case SpinKey::PageDown:
            return true;
        default:
            return RefusedEdit();
    }
}

bool SpinEditModel::Character(char32_t character) {
    // Every character from the blank up would be typed, Ctrl+Backspace's DEL
    // among them.
    return character >= U' ' && RefusedEdit();
}

bool SpinEditModel::RefusedEdit() {
    if (settings_.editorEnabled) {
        return false;
    }
    beeper_.MessageBeep(form::kRefusedKeyBeep);
    return true;
}

bool SpinEditModel::Wheel() {
    return true;
}

bool SpinEditModel::PressArrow(SpinArrow under) {
    pressed_ = enabled_ ? under : SpinArrow::None;
    onArrow_ = Held();
    if (Held()) {
        hooks_.TakeFocus();
        repeatPeriod_ = form::kSpinFirstRepeatMs;
        hooks_.StartRepeat(repeatPeriod_);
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
    if (!Held()) {
        return false;
    }
    const int by = under == pressed_ ? StepOf(pressed_) : 0;
    LetGo();
    if (by != 0) {
        Step(by);
    }
    return true;
}

void SpinEditModel::RepeatTimer() {
    if (!Held()) {
        // A tick already on its way when the arrow was let go.
        hooks_.StopRepeat();
        return;
    }
    if (repeatPeriod_ != form::kSpinRepeatMs) {
        repeatPeriod_ = form::kSpinRepeatMs;
        hooks_.StartRepeat(repeatPeriod_);
    }
    if (onArrow_) {
        Step(StepOf(pressed_));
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

int SpinEditModel::StepOf(SpinArrow arrow) {
    return arrow == SpinArrow::Up ? 1 : arrow == SpinArrow::Down ? -1 : 0;
}

}  // namespace zelvar::frontend
