#pragma once

#include <QLabel>
#include <QPoint>
#include <QString>

namespace zelvar::ui {

// The dialogs' labels size themselves to their text, growing right and down
// from the top-left corner of the layout.
void placeAutoSized(QLabel& label, QPoint topLeft);
// Writes the text of a label that sizes itself to it. Measuring a text lays it
// out, which would be most of what the program does each second while it sits
// hidden in the tray, so a label that is not visible is measured when it is
// shown (see keepFittedWhenShown) instead.
void setFittedText(QLabel& label, const QString& text);
// Makes the label fit its text each time it is shown.
void keepFittedWhenShown(QLabel& label);
// A plain label of the given parent, placed so.
QLabel* makeLabel(QWidget& parent, const QString& objectName, const QString& text, QPoint topLeft);

}  // namespace zelvar::ui
