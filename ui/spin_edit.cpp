#include "ui/spin_edit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyleOptionSpinBox>

namespace zelvar::ui {

namespace {

using Arrow = form::SpinArrows::Arrow;

// Whether a key would change the text if the box let it through.
bool editsText(const QKeyEvent* event) {
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
        return true;
    }
    if (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut) ||
        event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
        return true;
    }
    const QString text = event->text();
    return !text.isEmpty() && text.front().isPrint();
}

QStyle::SubControl subControlOf(Arrow arrow) {
    switch (arrow) {
        case Arrow::Up:
            return QStyle::SC_SpinBoxUp;
        case Arrow::Down:
            return QStyle::SC_SpinBoxDown;
        case Arrow::None:
            break;
    }
    return QStyle::SC_None;
}

}  // namespace

TSpinEdit::TSpinEdit(core::Beeper& beeper, const form::SpinSettings& settings, QWidget* parent)
    : QSpinBox(parent), beeper_(beeper), repeat_(new QTimer(this)) {
    setRange(settings.minimum, settings.maximum);
    setValue(settings.value);
    // Read-only text also refuses what comes without a key: the context
    // menu's paste, the middle button's selection and dropped text.
    lineEdit()->setReadOnly(!settings.editorEnabled);
    lineEdit()->setMaxLength(settings.maxLength);
    // The wheel does not step the box, so it takes no focus from it either.
    setFocusPolicy(Qt::StrongFocus);

    repeat_->setObjectName(QStringLiteral("repeat"));
    repeat_->setTimerType(Qt::PreciseTimer);
    connect(repeat_, &QTimer::timeout, this, &TSpinEdit::repeatTick);
}

void TSpinEdit::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Up:
            event->accept();
            stepBy(1);
            return;
        case Qt::Key_Down:
            event->accept();
            stepBy(-1);
            return;
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // Steps of 1 only.
            event->accept();
            return;
        default:
            break;
    }
    if (lineEdit()->isReadOnly() && editsText(event)) {
        event->accept();
        beeper_.MessageBeep(form::kRefusedKeyBeep);
        return;
    }
    QSpinBox::keyPressEvent(event);
}

Arrow TSpinEdit::arrowAt(const QPoint& point) const {
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    switch (style()->hitTestComplexControl(QStyle::CC_SpinBox, &option, point, this)) {
        case QStyle::SC_SpinBoxUp:
            return Arrow::Up;
        case QStyle::SC_SpinBoxDown:
            return Arrow::Down;
        default:
            return Arrow::None;
    }
}

void TSpinEdit::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !arrows_.press(arrowAt(event->position().toPoint()))) {
        QSpinBox::mousePressEvent(event);
        return;
    }
    event->accept();
    setFocus(Qt::MouseFocusReason);
    repeat_->start(form::SpinArrows::kFirstRepeatMs);
    update();
}

void TSpinEdit::mouseMoveEvent(QMouseEvent* event) {
    if (!arrows_.held()) {
        QSpinBox::mouseMoveEvent(event);
        return;
    }
    event->accept();
    if (arrows_.moved(arrowAt(event->position().toPoint()) == arrows_.pressed())) {
        update();
    }
}

void TSpinEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (!arrows_.held() || event->button() != Qt::LeftButton) {
        QSpinBox::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    repeat_->stop();
    const int step = arrows_.release(arrowAt(event->position().toPoint()) == arrows_.pressed());
    update();
    if (step != 0) {
        stepBy(step);
    }
}

void TSpinEdit::letGo() {
    repeat_->stop();
    arrows_.letGo();
    update();
}

void TSpinEdit::repeatTick() {
    repeat_->setInterval(form::SpinArrows::kRepeatMs);
    if (const int step = arrows_.repeat(); step != 0) {
        stepBy(step);
    }
}

void TSpinEdit::wheelEvent(QWheelEvent* event) {
    event->ignore();
}

// A box that is disabled or hidden while an arrow is held gets no release:
// the arrow lets go by itself, or it would go on stepping.
void TSpinEdit::changeEvent(QEvent* event) {
    QSpinBox::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && !isEnabled() && arrows_.held()) {
        letGo();
    }
}

void TSpinEdit::hideEvent(QHideEvent* event) {
    QSpinBox::hideEvent(event);
    if (arrows_.held()) {
        letGo();
    }
}

void TSpinEdit::initStyleOption(QStyleOptionSpinBox* option) const {
    QSpinBox::initStyleOption(option);
    if (arrows_.pointerOnArrow()) {
        option->activeSubControls = subControlOf(arrows_.pressed());
        option->state |= QStyle::State_Sunken;
    }
}

}  // namespace zelvar::ui
