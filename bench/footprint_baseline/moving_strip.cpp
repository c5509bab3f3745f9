/*
 * Scrolls a text leftwards: showEvent starts a timer, each of its ticks advances offset_ and asks
 * for a repaint, and hideEvent stops it.
 */
#include "bench/footprint_baseline/moving_strip.h"

#include <QPainter>
#include <QTimerEvent>

namespace zelvar::bench {

namespace {
constexpr int kPeriodMs = 80;
constexpr int kStepPixels = 4;
}  // namespace

MovingStrip::MovingStrip(QWidget* parent) : QWidget(parent) {
    setFixedSize(74, 18);
}

void MovingStrip::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.drawText(width() - offset_, 13, QStringLiteral("Baseline"));
}

void MovingStrip::showEvent(QShowEvent* /*event*/) {
    timer_.start(kPeriodMs, this);
}

void MovingStrip::hideEvent(QHideEvent* /*event*/) {
    timer_.stop();
}

void MovingStrip::timerEvent(QTimerEvent* event) {
    if (event->timerId() != timer_.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    // With width 74 the offset runs 0, 4 ... 144 and back to 0, so the text's x goes from 74 to
    // -70.
    offset_ = (offset_ + kStepPixels) % (2 * width());
    update();
}

}  // namespace zelvar::bench
