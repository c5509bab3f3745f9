#pragma once

#include <QSpinBox>
#include <QStyle>
#include <QTimer>

#include "core/beeper.h"
#include "form/control.h"
#include "frontend/spin_edit_model.h"

namespace zelvar::ui {

// A numeric box whose behaviour is frontend::SpinEditModel's, to which this
// QSpinBox hands its keys, clicks and ticks; QAbstractSpinBox's own arrows
// would step on the press and repeat at the style's rates.
class TSpinEdit : public QSpinBox, private frontend::SpinEditHooks {
    Q_OBJECT

public:
    // The form's spin edit: its range, design value and text's length.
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

private:
    void ShowValue(int value, std::string_view text) override;
    void StepShown() override;
    void ArrowDrawingChanged() override { update(); }
    void TakeFocus() override { setFocus(Qt::MouseFocusReason); }
    void StartRepeat(int period) override { repeat_->start(period); }
    void StopRepeat() override { repeat_->stop(); }

    // The arrow button under a point of the box, or None.
    frontend::SpinArrow arrowAt(const QPoint& point) const;

    QTimer* repeat_;
    frontend::SpinEditModel model_;
};

}  // namespace zelvar::ui
