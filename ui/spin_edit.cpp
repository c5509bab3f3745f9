#include "ui/spin_edit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyleOptionSpinBox>

namespace zelvar::ui {

namespace {

// The values have at most two digits.
constexpr int kMaxLength = 2;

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

}  // namespace

TSpinEdit::TSpinEdit(core::Beeper& beeper, int minimum, int maximum, QWidget* parent)
    : QSpinBox(parent), beeper_(beeper), repeat_(new QTimer(this)) {
    setRange(minimum, maximum);
    setValue(minimum);
    // Read-only text also refuses what comes without a key: the context
    // menu's paste, the middle button's selection and dropped text.
    lineEdit()->setReadOnly(true);
    lineEdit()->setMaxLength(kMaxLength);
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
    if (editsText(event)) {
        event->accept();
        beeper_.MessageBeep(core::MB_OK);
        return;
    }
    QSpinBox::keyPressEvent(event);
}

QStyle::SubControl TSpinEdit::arrowAt(const QPoint& point) const {
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    const QStyle::SubControl hit =
        style()->hitTestComplexControl(QStyle::CC_SpinBox, &option, point, this);
    return hit == QStyle::SC_SpinBoxUp || hit == QStyle::SC_SpinBoxDown ? hit : QStyle::SC_None;
}

void TSpinEdit::mousePressEvent(QMouseEvent* event) {
    const QStyle::SubControl arrow = arrowAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || arrow == QStyle::SC_None) {
        QSpinBox::mousePressEvent(event);
        return;
    }
    event->accept();
    setFocus(Qt::MouseFocusReason);
    pressedArrow_ = arrow;
    pointerOnArrow_ = true;
    repeat_->start(kFirstRepeatMs);
    update();
}

void TSpinEdit::mouseMoveEvent(QMouseEvent* event) {
    if (pressedArrow_ == QStyle::SC_None) {
        QSpinBox::mouseMoveEvent(event);
        return;
    }
    event->accept();
    const bool onArrow = arrowAt(event->position().toPoint()) == pressedArrow_;
    if (onArrow != pointerOnArrow_) {
        pointerOnArrow_ = onArrow;
        update();
    }
}

void TSpinEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (pressedArrow_ == QStyle::SC_None || event->button() != Qt::LeftButton) {
        QSpinBox::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    const QStyle::SubControl arrow = pressedArrow_;
    const bool onArrow = arrowAt(event->position().toPoint()) == arrow;
    releaseArrow();
    if (onArrow) {
        stepArrow(arrow);
    }
}

void TSpinEdit::releaseArrow() {
    repeat_->stop();
    pressedArrow_ = QStyle::SC_None;
    pointerOnArrow_ = false;
    update();
}

void TSpinEdit::repeatTick() {
    repeat_->setInterval(kRepeatMs);
    if (pointerOnArrow_) {
        stepArrow(pressedArrow_);
    }
}

void TSpinEdit::stepArrow(QStyle::SubControl arrow) {
    stepBy(arrow == QStyle::SC_SpinBoxUp ? 1 : -1);
}

void TSpinEdit::wheelEvent(QWheelEvent* event) {
    event->ignore();
}

// A box that is disabled or hidden while an arrow is held gets no release:
// the arrow lets go by itself, or it would go on stepping.
void TSpinEdit::changeEvent(QEvent* event) {
    QSpinBox::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && !isEnabled() &&
        pressedArrow_ != QStyle::SC_None) {
        releaseArrow();
    }
}

void TSpinEdit::hideEvent(QHideEvent* event) {
    QSpinBox::hideEvent(event);
    if (pressedArrow_ != QStyle::SC_None) {
        releaseArrow();
    }
}

void TSpinEdit::initStyleOption(QStyleOptionSpinBox* option) const {
    QSpinBox::initStyleOption(option);
    if (pressedArrow_ != QStyle::SC_None && pointerOnArrow_) {
        option->activeSubControls = pressedArrow_;
        option->state |= QStyle::State_Sunken;
    }
}

}  // namespace zelvar::ui
