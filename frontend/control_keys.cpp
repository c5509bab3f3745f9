#include "frontend/control_keys.h"

namespace zelvar::frontend {

namespace {

bool Unmodified(const KeyPress& press) {
    return !press.shift && !press.control && !press.alt;
}

}  // namespace

KeyAction ActionOf(form::Kind focused, const KeyPress& press) {
    if (!form::TakesFocus(focused)) {
        return KeyAction::Toolkit;
    }
    if (press.key == Key::Tab) {
        return press.shift ? KeyAction::FocusPrevious : KeyAction::FocusNext;
    }
    switch (focused) {
        case form::Kind::Button:
            if (press.key == Key::Enter) {
                return Unmodified(press) && !press.repeat ? KeyAction::Press : KeyAction::Ignore;
            }
            break;
        case form::Kind::RadioButton:
            if (press.key == Key::Down || press.key == Key::Right) {
                return KeyAction::SelectNext;
            }
            if (press.key == Key::Up || press.key == Key::Left) {
                return KeyAction::SelectPrevious;
            }
            break;
        default:
            break;
    }
    return KeyAction::Toolkit;
}

KeyAction DialogActionOf(const KeyPress& press) {
    return press.key == Key::Enter || press.key == Key::Escape ? KeyAction::Ignore
                                                               : KeyAction::Toolkit;
}

}  // namespace zelvar::frontend
