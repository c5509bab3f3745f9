#pragma once

#include <QWidget>

namespace zelvar::ui {

// Moves a top-level window so that its frame is centred on the primary screen,
// the desktop of the windows that are placed "centred on the screen". Called
// as the window is shown, once its size is final.
//
// A window manager frames a window only once it is on the screen, so a window
// shown for the first time is taken to get the frame that another window of
// the program has; should its own turn out different, it is centred again as
// soon as the frame is known, before the user could have moved it.
void centreOnScreen(QWidget& window);

}  // namespace zelvar::ui
