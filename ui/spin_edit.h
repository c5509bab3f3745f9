#pragma once

#include <QSpinBox>
#include <QStyle>
#include <QTimer>

#include "core/beeper.h"
#include "form/control.h"
#include "form/spin_arrows.h"

namespace zelvar::ui {

// A numeric box whose text cannot be typed, pasted or cut into: a key that
// would change the text is refused with the default beep
// (form::kRefusedKeyBeep). The value changes only by 1 at a time, through the
// arrow buttons and the Up and Down keys, and every value set is clamped
// into the range.
//
// The arrow buttons are handled here rather than by QAbstractSpinBox, which
// steps on the press and repeats at the style's rates: they follow
// form::SpinArrows, stepping when they are released with the pointer still
// over them and, held down, also after 400 ms and then every 100 ms while
// the pointer stays on them.
class TSpinEdit : public QSpinBox {
    Q_OBJECT

public:
    // The range, the design value and the text's length of the form's spin
    // edit.
    TSpinEdit(core::Beeper& beeper, const form::SpinSettings& settings, QWidget* parent);

    static constexpr int kFirstRepeatMs = form::SpinArrows::kFirstRepeatMs;
    static constexpr int kRepeatMs = form::SpinArrows::kRepeatMs;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void initStyleOption(QStyleOptionSpinBox* option) const override;

private:
    // The arrow button under a point of the box, or None.
    form::SpinArrows::Arrow arrowAt(const QPoint& point) const;
    void repeatTick();
    void letGo();

    core::Beeper& beeper_;
    QTimer* repeat_;
    form::SpinArrows arrows_;
};

}  // namespace zelvar::ui
