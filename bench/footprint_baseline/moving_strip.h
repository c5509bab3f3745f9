#pragma once

#include <QBasicTimer>
#include <QWidget>

namespace zelvar::bench {

// A small strip that moves a text by a few pixels and repaints itself on a
// short period, but only while it is visible.
class MovingStrip : public QWidget {
    Q_OBJECT

public:
    explicit MovingStrip(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    QBasicTimer timer_;
    int offset_ = 0;
};

}  // namespace zelvar::bench
