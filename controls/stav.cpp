/*
 * Builds the status text control from fixed values through the shared loader.
 */
#include "controls/stav.h"

namespace zelvar::controls {

ScrollingTextValues StavValues() {
    ScrollingTextValues values;
    values.Name = QStringLiteral("Stav");
    values.Bounds = QRect(359, 245, 74, 18);
    values.Text = QStringLiteral("Neaktívne");
    values.Speed = 80;
    values.EdgeFadeWidth = 10;
    values.PixelJump = 4;
    // BackgroundColor, Layout and TextDirection stay empty, so the control keeps its defaults.
    return values;
}

TScrollingText* CreateStav(QWidget* window) {
    return LoadScrollingText(window, StavValues());
}

}  // namespace zelvar::controls
