#pragma once

#include <QRect>
#include <QString>
#include <optional>

#include "form/control.h"
#include "form/scrolling_text_values.h"
#include "qt/controls/color.h"
#include "qt/controls/scrolling_text.h"

namespace zelvar::controls {

// What a window's stored layout holds for one scrolling text: the name,
// the bounds, the text and the control's own properties. Only the values
// given are written; the others keep the control's defaults.
struct ScrollingTextValues : form::ScrollingTextValues {
    QString Name;
    QRect Bounds;  // Left, Top, Width, Height
    std::optional<QString> Text;
};

// The values of a scrolling text of a window's form.
ScrollingTextValues ValuesOf(const form::Control& control);

// Makes the control on parent as a stored layout is loaded: each stored
// value goes through its property write, bounds changes wait, and Loaded
// ends it. The parent owns the result.
TScrollingText* LoadScrollingText(QWidget* parent, const ScrollingTextValues& values);

}  // namespace zelvar::controls
