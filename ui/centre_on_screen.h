#pragma once

#include <QWidget>

namespace zelvar::ui {

// Moves a top-level window so that its frame is centred on the primary screen,
// the desktop of the windows that are placed "centred on the screen".
void centreOnScreen(QWidget& window);

}  // namespace zelvar::ui
