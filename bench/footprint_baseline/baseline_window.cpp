/*
 * Sets up a fixed-size window, its tray icon and two repeating timers; from then on the event loop
 * drives nextPicture and writeTimes.
 */
#include "bench/footprint_baseline/baseline_window.h"

#include "bench/footprint_baseline/moving_strip.h"
#include "bench/footprint_baseline/tray_pictures.h"

namespace zelvar::bench {

// tray_ takes its first icon from pictures_, so pictures_ must stay declared before it.
BaselineWindow::BaselineWindow()
    : pictures_(makeTrayPictures()), tray_(pictures_[0]), time_(new QLabel(this)) {
    setWindowTitle(QStringLiteral("Footprint baseline"));
    setFixedSize(446, 307);
    time_->setGeometry(200, 248, 120, 13);
    (new MovingStrip(this))->move(359, 245);

    tray_.setToolTip(QStringLiteral("Footprint baseline"));
    tray_.show();
    // Started before the writeTimes call below, which reads it.
    running_.start();

    connect(&pictureTimer_, &QTimer::timeout, this, &BaselineWindow::nextPicture);
    pictureTimer_.start(800);
    secondTimer_.setTimerType(Qt::PreciseTimer);
    connect(&secondTimer_, &QTimer::timeout, this, &BaselineWindow::writeTimes);
    secondTimer_.start(1000);
    writeTimes();
}

void BaselineWindow::nextPicture() {
    picture_ = (picture_ + 1) % pictures_.size();
    tray_.setIcon(pictures_[picture_]);
}

void BaselineWindow::writeTimes() {
    // Read from the clock, not counted in ticks, so late ticks add no error: 3725 s gives 1h 2m
    // 5s.
    const qint64 seconds = running_.elapsed() / 1000;
    const QString text =
        QStringLiteral("%1h %2m %3s").arg(seconds / 3600).arg(seconds / 60 % 60).arg(seconds % 60);
    time_->setText(text);
    tray_.setToolTip(text);
}

}  // namespace zelvar::bench
