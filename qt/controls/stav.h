#pragma once

#include <QWidget>

#include "qt/controls/scrolling_text.h"
#include "qt/controls/scrolling_text_loader.h"

namespace zelvar::controls {

// The stored values of the main window's status text, from its form: 4
// pixels every 80 ms, that is 50 pixels a second, with ten fade columns a side.
ScrollingTextValues StavValues();

// Makes the main window's status text `Stav` on the window and loads it.
// Its font is the window's, through Qt's font inheritance.
TScrollingText* CreateStav(QWidget* window);

}  // namespace zelvar::controls
