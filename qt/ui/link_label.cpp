#include "qt/ui/link_label.h"

#include <QMouseEvent>

namespace zelvar::ui {

LinkLabel::LinkLabel(const QString& text, QFont font, const QString& toolTip, QWidget* parent)
    : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    font.setUnderline(true);
    setFont(font);
    setCursor(Qt::PointingHandCursor);
    setToolTip(toolTip);
    setMouseTracking(true);
    setColour(Qt::blue);
}

QColor LinkLabel::colour() const {
    return palette().color(QPalette::WindowText);
}

void LinkLabel::setColour(const QColor& colour) {
    if (this->colour() == colour) {
        return;
    }
    QPalette linkPalette = palette();
    linkPalette.setColor(QPalette::WindowText, colour);
    setPalette(linkPalette);
}

void LinkLabel::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved();
    QLabel::mouseMoveEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // The label has the release only after the press, which was on it too.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    QLabel::mouseReleaseEvent(event);
}

}  // namespace zelvar::ui
