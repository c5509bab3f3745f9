#pragma once

#include <QSpinBox>
#include <QStyle>
#include <QTimer>

#include "core/beeper.h"

namespace zelvar::ui {

// A numeric box whose text cannot be typed, pasted or cut into: a key that
// would change the text is refused with the default beep. The value changes
// only by 1 at a time, through the arrow buttons and the Up and Down keys, and
// every value set is clamped into the range.
//
// The arrow buttons are handled here rather than by QAbstractSpinBox, which
// steps on the press and repeats at the style's rates: these step when they
// are released with the pointer still over them and, held down, also after
// 400 ms and then every 100 ms while the pointer stays on them.
class TSpinEdit : public QSpinBox {
    Q_OBJECT

public:
    TSpinEdit(core::Beeper& beeper, int minimum, int maximum, QWidget* parent);

    static constexpr int kFirstRepeatMs = 400;
    static constexpr int kRepeatMs = 100;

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
    // The arrow button under a point of the box, or SC_None.
    QStyle::SubControl arrowAt(const QPoint& point) const;
    void stepArrow(QStyle::SubControl arrow);
    void repeatTick();
    void releaseArrow();

    core::Beeper& beeper_;
    QTimer* repeat_;
    QStyle::SubControl pressedArrow_ = QStyle::SC_None;
    bool pointerOnArrow_ = false;
};

}  // namespace zelvar::ui
