#include "controls/scrolling_text.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>
#include <limits>

#include "controls/key_color.h"
#include "controls/scroll_pictures.h"

namespace zelvar::controls {

namespace {

// Stores value in field unless it is there already; tells whether it changed.
template <typename T>
bool Store(T& field, const T& value) {
    if (field == value) {
        return false;
    }
    field = value;
    return true;
}

int ClampToInt(qint64 value) {
    return static_cast<int>(std::clamp<qint64>(value, std::numeric_limits<int>::min(),
                                               std::numeric_limits<int>::max()));
}

}  // namespace

TScrollingText::TScrollingText(QWidget* parent) : QWidget(parent) {
    // The three pictures exist, empty, as members already.
    FScrollTimer = std::make_unique<QTimer>();
    connect(FScrollTimer.get(), &QTimer::timeout, this, &TScrollingText::ScrollTick);
    // Every paint covers the whole control, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(50, 18);
    FScrollTimer->start(FSpeed);
    FScrollPos = -width();
    // A control made in code without a loading phase is ready to paint at
    // once, not only after its first property, font or bounds change.
    RebuildImages();
}

// The members go in the reverse order of their declaration: the timer first,
// then the fade mask, the frame buffer and the text picture.
TScrollingText::~TScrollingText() = default;

void TScrollingText::setText(const QString& value) {
    if (Store(FText, value)) {
        RebuildImages();
    }
}

void TScrollingText::setSpeed(int value) {
    if (!Store(FSpeed, value)) {
        return;
    }
    // A sleeping timer stays asleep; it wakes with the new period.
    if (FAsleep) {
        return;
    }
    // A zero or negative period means no ticks; a QTimer would fire a zero
    // interval whenever the event loop is idle.
    if (FSpeed > 0) {
        FScrollTimer->start(FSpeed);
    } else {
        FScrollTimer->stop();
    }
}

void TScrollingText::setBackgroundColor(TColor value) {
    if (Store(FBackgroundColor, value)) {
        RebuildImages();
    }
}

void TScrollingText::setFontColor(TColor value) {
    if (Store(FFontColor, value)) {
        RebuildImages();
    }
}

void TScrollingText::setEdgeFadeWidth(int value) {
    if (Store(FEdgeFadeWidth, value)) {
        RebuildImages();
    }
}

void TScrollingText::setLayout(TTextLayout value) {
    if (Store(FLayout, value)) {
        RebuildImages();
    }
}

void TScrollingText::setTextDirection(TTextDirection value) {
    if (!Store(FTextDirection, value)) {
        return;
    }
    FScrollPos = StartPosition();
    RebuildImages();
}

void TScrollingText::Loaded() {
    FLoading = false;
    RebuildImages();
    FScrollPos = StartPosition();
}

void TScrollingText::ScrollTick() {
    Step();
    if (IsOnScreen()) {
        repaint();
    } else {
        Sleep();
    }
}

bool TScrollingText::Step() {
    // Only the control's own flag counts, not a disabled parent's.
    if (testAttribute(Qt::WA_ForceDisabled)) {
        return false;
    }
    // In 64 bits, so that no jump can overflow the position.
    const qint64 wrapLine = qint64{width()} - FTextImageWidth;
    qint64 next = FScrollPos;
    bool wrapped = false;
    if (FTextDirection == TTextDirection::tdLeftToRight) {
        next += FPixelJump;
        if (next >= 0) {
            next = wrapLine;
            wrapped = true;
        }
    } else {
        next -= FPixelJump;
        if (next <= wrapLine) {
            next = 0;
            wrapped = true;
        }
    }
    FScrollPos = ClampToInt(next);
    return wrapped;
}

void TScrollingText::CatchUp(qint64 ticks) {
    if (testAttribute(Qt::WA_ForceDisabled) || ticks <= 0) {
        return;
    }
    if (FPixelJump <= 0) {
        // The text never wraps then: the steps add up to one move, which
        // stops at the end of the position's range as the steps do.
        const qint64 moves = std::min<qint64>(ticks, std::numeric_limits<int>::max());
        const qint64 jump =
            FTextDirection == TTextDirection::tdLeftToRight ? FPixelJump : -qint64{FPixelJump};
        FScrollPos = ClampToInt(FScrollPos + moves * jump);
        return;
    }
    // From the first wrap on the text runs through the same cycle again and
    // again, so whole cycles need no stepping.
    bool cycling = false;
    while (ticks > 0) {
        --ticks;
        if (Step() && !cycling) {
            cycling = true;
            ticks %= CycleLength();
        }
    }
}

qint64 TScrollingText::CycleLength() const {
    const qint64 distance = qint64{FTextImageWidth} - width();
    return std::max<qint64>(1, (distance + FPixelJump - 1) / FPixelJump);
}

void TScrollingText::Sleep() {
    if (FAsleep || !FScrollTimer->isActive()) {
        return;
    }
    FScrollTimer->stop();
    FAsleepSince.start();
    FAsleep = true;
}

void TScrollingText::WakeUp() {
    if (!FAsleep) {
        return;
    }
    FAsleep = false;
    if (FSpeed > 0) {
        CatchUp(FAsleepSince.elapsed() / FSpeed);
        FScrollTimer->start(FSpeed);
    }
}

void TScrollingText::RebuildImages() {
    const QPalette& colors = palette();
    const QRgb background = FBackgroundColor.resolve(colors);
    const QRgb key = KeyColor(FBackgroundColor, FFontColor).resolve(colors);
    // The pictures hold the screen's device pixels, so that the text is as
    // sharp as the rest of the window on a screen that scales it; everything
    // else counts in the widget's logical pixels.
    const qreal scale = devicePixelRatio();
    // Built aside first, so that a picture that cannot be made leaves the old
    // ones in place.
    TextPicture text =
        DrawTextPicture(FText, font(), width(), height(), FLayout, background, key, scale);
    QImage mask = DrawFadeMask(width(), height(), FEdgeFadeWidth, FBackgroundColor, FFontColor,
                               colors, scale);
    QImage frame = MakePicture(width(), height(), background, scale);
    FTextImage = std::move(text.pixels);
    FTextImageWidth = text.width;
    FFadeMask = std::move(mask);
    FFrameBuffer = std::move(frame);
    FKeyColor = key;
    KeepPositionCovered();
}

void TScrollingText::Paint() {
    // The window moved to a screen of another scale.
    if (!FFrameBuffer.isNull() && FFrameBuffer.devicePixelRatio() != devicePixelRatio()) {
        RebuildImages();
    }
    ComposeFrame(FFadeMask, FTextImage, FScrollPos, FKeyColor, FFrameBuffer);
    QPainter painter(this);
    painter.drawImage(0, 0, FFrameBuffer);
}

void TScrollingText::Resize() {
    if (!FLoading) {
        RebuildImages();
    }
}

void TScrollingText::paintEvent(QPaintEvent* /*event*/) {
    // Whatever brings the control back on the screen (a restore, a show)
    // paints it; the position it slept through comes first.
    WakeUp();
    Paint();
}

void TScrollingText::resizeEvent(QResizeEvent* /*event*/) {
    Resize();
}

void TScrollingText::moveEvent(QMoveEvent* /*event*/) {
    Resize();
}

void TScrollingText::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Qt sends this for a font set on the control and for one it inherits.
    if (event->type() == QEvent::FontChange) {
        update();
        RebuildImages();
    }
}

int TScrollingText::StartPosition() const {
    return FTextDirection == TTextDirection::tdLeftToRight ? width() - FTextImageWidth : 0;
}

void TScrollingText::KeepPositionCovered() {
    FScrollPos = std::clamp(FScrollPos, width() - FTextImageWidth, 0);
}

bool TScrollingText::IsOnScreen() const {
    return isVisible() && !window()->isMinimized();
}

}  // namespace zelvar::controls
