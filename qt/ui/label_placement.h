#pragma once

#include <QLabel>
#include <QString>

namespace zelvar::ui {

// The labels size themselves to their text, growing right and down from the
// top-left corner of the layout (form::FittedBox).

// Writes the text of a label that sizes itself to it. Measuring a text lays
// it out, which would be most of what the program does each second while it
// sits hidden in the tray, so a label that is not visible is measured when
// it is shown (see keepFittedWhenShown) instead.
void setFittedText(QLabel& label, const QString& text);
// Makes the label fit its text each time it is shown.
void keepFittedWhenShown(QLabel& label);

}  // namespace zelvar::ui
