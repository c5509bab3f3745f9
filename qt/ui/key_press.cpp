#include "qt/ui/key_press.h"

namespace zelvar::ui {

namespace {

frontend::Key KeyOf(int key) {
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return frontend::Key::Enter;
        case Qt::Key_Space:
            return frontend::Key::Space;
        // Shift+Tab comes as Backtab.
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return frontend::Key::Tab;
        case Qt::Key_Escape:
            return frontend::Key::Escape;
        case Qt::Key_Left:
            return frontend::Key::Left;
        case Qt::Key_Right:
            return frontend::Key::Right;
        case Qt::Key_Up:
            return frontend::Key::Up;
        case Qt::Key_Down:
            return frontend::Key::Down;
        default:
            return frontend::Key::Other;
    }
}

}  // namespace

frontend::KeyPress KeyPressOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    return {.key = KeyOf(event.key()),
            .shift = modifiers.testFlag(Qt::ShiftModifier) || event.key() == Qt::Key_Backtab,
            .control = modifiers.testFlag(Qt::ControlModifier),
            .alt = modifiers.testFlag(Qt::AltModifier),
            .repeat = event.isAutoRepeat()};
}

}  // namespace zelvar::ui
