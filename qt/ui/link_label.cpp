#include "qt/ui/link_label.h"

#include <QMouseEvent>

#include "qt/controls/color.h"
#include "qt/ui/fonts.h"
#include "qt/ui/form_widgets.h"

namespace zelvar::ui {

LinkLabel::LinkLabel(const form::Window& form, const form::Control& control, QWidget* parent)
    : QLabel(TextOf(control.caption), parent), model_(form, control) {
    setTextFormat(Qt::PlainText);
    setFont(fonts::fromForm(model_.font()));
    setCursor(Qt::PointingHandCursor);
    setToolTip(TextOf(control.hint));
    setMouseTracking(true);
    showColour();
}

QColor LinkLabel::colour() const {
    return palette().color(QPalette::WindowText);
}

void LinkLabel::setColour(form::TColor colour) {
    if (model_.setColour(colour)) {
        showColour();
    }
}

void LinkLabel::showColour() {
    QPalette linkPalette = palette();
    linkPalette.setColor(QPalette::WindowText,
                         QColor(controls::Resolve(model_.colour(), linkPalette)));
    setPalette(linkPalette);
}

void LinkLabel::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved();
    QLabel::mouseMoveEvent(event);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        model_.pressed();
    }
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton &&
        model_.released(rect().contains(event->position().toPoint()))) {
        emit clicked();
    }
    QLabel::mouseReleaseEvent(event);
}

}  // namespace zelvar::ui
