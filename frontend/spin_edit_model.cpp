#include "frontend/spin_edit_model.h"

#include <algorithm>
#include <charconv>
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

void SpinEditModel::TextChanged(std::string_view text) {
    text_ = text;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value_);
    if (error != std::errc() || last != end) {
        value_ = settings_.minimum;
    }
}

bool SpinEditModel::Key(SpinKey key) {
    if (key == SpinKey::Up || key == SpinKey::Down) {
        Step(key == SpinKey::Up ? 1 : -1);
        return true;
    }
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
