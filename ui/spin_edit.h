#pragma once

#include <QSpinBox>
#include <QStyle>
#include <QTimer>

#include "core/beeper.h"
#include "form/control.h"
#include "frontend/spin_edit_model.h"

namespace zelvar::ui {

// A numeric box whose behaviour is frontend::SpinEditModel's: this QSpinBox
// hands it the keys, the presses on its arrows and the repeat timer's ticks,
// and shows its value. The arrows are handled here rather than by
// QAbstractSpinBox, which steps on the press and repeats at the style's
// rates.
class TSpinEdit : public QSpinBox, private frontend::SpinEditHooks {
    Q_OBJECT

public:
    // The range, the design value and the text's length of the form's spin
    // edit.
    TSpinEdit(core::Beeper& beeper, const form::SpinSettings& settings, QWidget* parent);

    // The model's value, which every write goes through: these hide
    // QSpinBox's own.
    int value() const { return model_.Value(); }
    void setValue(int value) { model_.SetValue(value); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void initStyleOption(QStyleOptionSpinBox* option) const override;
    // The context menu's Step up and Step down.
    void stepBy(int steps) override;
    QString textFromValue(int value) const override;
    int valueFromText(const QString& text) const override;

private:
    void ShowValue(int value, std::string_view text) override;
    void StepShown() override;
    void ArrowDrawingChanged() override;
    void TakeFocus() override;
    void StartRepeat(int period) override;
    void StopRepeat() override;

    // The arrow button under a point of the box, or None.
    frontend::SpinArrow arrowAt(const QPoint& point) const;

    QTimer* repeat_;
    frontend::SpinEditModel model_;
};

}  // namespace zelvar::ui
