#include "ui/label_placement.h"

namespace zelvar::ui {

void placeAutoSized(QLabel& label, QPoint topLeft) {
    label.move(topLeft);
    label.adjustSize();
}

QLabel* makeLabel(QWidget& parent, const QString& objectName, const QString& text, QPoint topLeft) {
    auto* label = new QLabel(text, &parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    placeAutoSized(*label, topLeft);
    return label;
}

}  // namespace zelvar::ui
