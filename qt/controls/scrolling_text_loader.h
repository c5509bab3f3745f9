#pragma once

#include <QString>

#include "form/control.h"
#include "frontend/scrolling_text.h"
#include "qt/controls/scrolling_text.h"

namespace zelvar::controls {

// What a window's stored layout holds for one scrolling text
// (frontend::StoredScrollingText), with the name the widget takes.
struct ScrollingTextValues : frontend::StoredScrollingText {
    QString Name;
};

// The values of a scrolling text of a window's form.
ScrollingTextValues ValuesOf(const form::Control& control);

// Makes the control on parent, named, and loads it (ScrollingText::Load).
// The parent owns the result.
TScrollingText* LoadScrollingText(QWidget* parent, const ScrollingTextValues& values);

}  // namespace zelvar::controls
