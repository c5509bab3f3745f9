#pragma once

#include <QRect>
#include <QString>
#include <optional>

#include "controls/color.h"
#include "controls/scrolling_text.h"
#include "form/control.h"

namespace zelvar::controls {

// What a window's stored layout holds for one scrolling text. Only the
// values given are written; the others keep the control's defaults.
struct ScrollingTextValues {
    QString Name;
    QRect Bounds;  // Left, Top, Width, Height
    std::optional<QString> Text;
    std::optional<int> Speed;
    std::optional<TColor> BackgroundColor;
    std::optional<int> EdgeFadeWidth;
    std::optional<TTextLayout> Layout;
    std::optional<TTextDirection> TextDirection;
    std::optional<int> PixelJump;
};

// The values of a scrolling text of a window's form.
ScrollingTextValues ValuesOf(const form::Control& control);

// Makes the control on parent as a stored layout is loaded: each stored
// value goes through its property write, bounds changes wait, and Loaded
// ends it. The parent owns the result.
TScrollingText* LoadScrollingText(QWidget* parent, const ScrollingTextValues& values);

}  // namespace zelvar::controls
