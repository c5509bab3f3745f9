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

void setFittedText(QLabel& label, const QString& text) {
    label.setText(text);
    if (label.isVisible()) {
        label.adjustSize();
    }
}

void keepFittedWhenShown(QLabel& label) {
    label.installEventFilter(new FitWhenShown(&label));
}

}  // namespace zelvar::ui
