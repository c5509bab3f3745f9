#pragma once

#include <QKeyEvent>

#include "frontend/control_keys.h"

namespace zelvar::ui {

// A Qt key event as the shared key rules take it; keypad Enter is Enter.
frontend::KeyPress KeyPressOf(const QKeyEvent& event);

}  // namespace zelvar::ui
