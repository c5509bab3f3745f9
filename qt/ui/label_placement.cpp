#include "qt/ui/label_placement.h"

#include <QEvent>

namespace zelvar::ui {

namespace {

class FitWhenShown : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            static_cast<QLabel*>(watched)->adjustSize();
        }
        return false;
    }
};

}  // namespace

void placeAutoSized(QLabel& label, QPoint topLeft) {
    label.move(topLeft);
    label.adjustSize();
}

void setFittedText(QLabel& label, const QString& text) {
    label.setText(text);
    if (label.isVisible()) {
        label.adjustSize();
    }
}

void keepFittedWhenShown(QLabel& label) {
    label.installEventFilter(new FitWhenShown(&label));
}

QLabel* makeLabel(QWidget& parent, const QString& objectName, const QString& text, QPoint topLeft) {
    auto* label = new QLabel(text, &parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    placeAutoSized(*label, topLeft);
    return label;
}

}  // namespace zelvar::ui
