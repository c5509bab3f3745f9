#include "qt/ui/spin_edit.h"

#include <optional>

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyleOptionSpinBox>

namespace zelvar::ui {

namespace {

using frontend::SpinArrow;
using frontend::SpinKey;

// The key as the model knows it, where it is one of those it decides on.
std::optional<SpinKey> spinKeyOf(const QKeyEvent* event) {
    const std::pair<int, SpinKey> keys[] = {{Qt::Key_Up, SpinKey::Up},
                                            {Qt::Key_Down, SpinKey::Down},
                                            {Qt::Key_PageUp, SpinKey::Page},
                                            {Qt::Key_PageDown, SpinKey::Page},
                                            {Qt::Key_Backspace, SpinKey::Backspace},
                                            {Qt::Key_Delete, SpinKey::Delete}};
    const std::pair<QKeySequence::StandardKey, SpinKey> commands[] = {
        {QKeySequence::Paste, SpinKey::Paste},
        {QKeySequence::Cut, SpinKey::Cut},
        {QKeySequence::Undo, SpinKey::Undo},
        {QKeySequence::Redo, SpinKey::Redo}};
    for (const auto& [key, spinKey] : keys) {
        if (event->key() == key) {
            return spinKey;
        }
    }
    for (const auto& [sequence, spinKey] : commands) {
        if (event->matches(sequence)) {
            return spinKey;
        }
    }
    return std::nullopt;
}

}  // namespace

TSpinEdit::TSpinEdit(core::Beeper& beeper, const form::SpinSettings& settings, QWidget* parent)
    : QSpinBox(parent), repeat_(new QTimer(this)), model_(*this, beeper, settings) {
    setRange(settings.minimum, settings.maximum);
    setValue(settings.value);
    // Read-only text also refuses what comes without a key: the context
    // menu's paste, the middle button's selection and dropped text.
    lineEdit()->setReadOnly(!settings.editorEnabled);
    lineEdit()->setMaxLength(settings.maxLength);
    connect(lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& text) { model_.TextChanged(text.toStdString()); });
    // The wheel does not step the box, so it takes no focus from it either.
    setFocusPolicy(Qt::StrongFocus);

    repeat_->setObjectName(QStringLiteral("repeat"));
    repeat_->setTimerType(Qt::PreciseTimer);
    connect(repeat_, &QTimer::timeout, this, [this] { model_.RepeatTimer(); });
}

void TSpinEdit::keyPressEvent(QKeyEvent* event) {
    const std::optional<SpinKey> key = spinKeyOf(event);
    const bool taken =
        key ? model_.Key(*key)
            : !event->text().isEmpty() && model_.Character(event->text().toUcs4().front());
    if (!taken) {
        QSpinBox::keyPressEvent(event);
    }
}

SpinArrow TSpinEdit::arrowAt(const QPoint& point) const {
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    switch (style()->hitTestComplexControl(QStyle::CC_SpinBox, &option, point, this)) {
        case QStyle::SC_SpinBoxUp:
            return SpinArrow::Up;
        case QStyle::SC_SpinBoxDown:
            return SpinArrow::Down;
        default:
            return SpinArrow::None;
    }
}

void TSpinEdit::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton ||
        !model_.PressArrow(arrowAt(event->position().toPoint()))) {
        QSpinBox::mousePressEvent(event);
    }
}

void TSpinEdit::mouseMoveEvent(QMouseEvent* event) {
    if (!model_.PointerMoved(arrowAt(event->position().toPoint()))) {
        QSpinBox::mouseMoveEvent(event);
    }
}

void TSpinEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton ||
        !model_.ReleaseArrow(arrowAt(event->position().toPoint()))) {
        QSpinBox::mouseReleaseEvent(event);
    }
}

void TSpinEdit::wheelEvent(QWheelEvent* event) {
    // A refused wheel goes on to the window around, as Qt hands on what a
    // widget has no use for.
    model_.Wheel() ? event->ignore() : QSpinBox::wheelEvent(event);
}

void TSpinEdit::changeEvent(QEvent* event) {
    QSpinBox::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        model_.EnabledChanged(isEnabled());
    }
}

void TSpinEdit::hideEvent(QHideEvent* event) {
    QSpinBox::hideEvent(event);
    model_.LetGo();
}

void TSpinEdit::initStyleOption(QStyleOptionSpinBox* option) const {
    QSpinBox::initStyleOption(option);
    if (model_.ArrowDrawnPressed()) {
        option->activeSubControls =
            model_.Pressed() == SpinArrow::Up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown;
        option->state |= QStyle::State_Sunken;
    }
}

void TSpinEdit::stepBy(int steps) {
    model_.Step(steps);
}

// QSpinBox writes the number in the user's locale, as Qt's boxes do.
void TSpinEdit::ShowValue(int value, std::string_view) {
    QSpinBox::setValue(value);
}

void TSpinEdit::StepShown() {
    if (style()->styleHint(QStyle::SH_SpinBox_SelectOnStep, nullptr, this, nullptr) != 0) {
        selectAll();
    }
}

}  // namespace zelvar::ui
