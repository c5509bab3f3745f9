#include "qt/ui/group_box.h"

#include <qdrawutil.h>
#include <QPainter>
#include <QStyle>

namespace zelvar::ui {

namespace {

// Where the caption starts, from the frame's left edge.
constexpr int kCaptionLeft = 8;

}  // namespace

TGroupBox::TGroupBox(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

void TGroupBox::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int captionHeight = metrics.height();
    // The same line for a frame without a caption, so that frames side by
    // side line up.
    const int top = captionHeight / 2 - 1;
    qDrawShadeRect(&painter, QRect(0, top, width(), height() - top), palette(), true, 1, 0);
    if (title().isEmpty()) {
        return;
    }
    // The caption's background covers the line where the caption crosses it.
    const QRect caption(kCaptionLeft, 0, metrics.horizontalAdvance(title()), captionHeight);
    painter.fillRect(caption, palette().window());
    style()->drawItemText(&painter, caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          palette(), isEnabled(), title(), QPalette::WindowText);
}

}  // namespace zelvar::ui
