#pragma once

#include <QLabel>
#include <QPoint>
#include <QString>

namespace zelvar::ui {

// The dialogs' labels size themselves to their text, growing right and down
// from the top-left corner of the layout.
void placeAutoSized(QLabel& label, QPoint topLeft);
// A plain label of the given parent, placed so.
QLabel* makeLabel(QWidget& parent, const QString& objectName, const QString& text, QPoint topLeft);

}  // namespace zelvar::ui
