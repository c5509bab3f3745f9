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
    // Only the control's own flag counts, not a disabled parent's.
    if (!testAttribute(Qt::WA_ForceDisabled)) {
        // In 64 bits, so that no jump can overflow the position.
        const qint64 wrapLine = qint64{width()} - FTextImage.width();
        qint64 next = FScrollPos;
        if (FTextDirection == TTextDirection::tdLeftToRight) {
            next += FPixelJump;
            if (next >= 0) {
                next = wrapLine;
            }
        } else {
            next -= FPixelJump;
            if (next <= wrapLine) {
                next = 0;
            }
        }
        FScrollPos = static_cast<int>(std::clamp<qint64>(next, std::numeric_limits<int>::min(),
                                                         std::numeric_limits<int>::max()));
    }
    // The program spends most of its time hidden in the tray; it must not
    // compose frames nobody sees there.
    if (IsOnScreen()) {
        repaint();
    }
}

void TScrollingText::RebuildImages() {
    const QPalette& colors = palette();
    const QRgb background = FBackgroundColor.resolve(colors);
    const QRgb key = KeyColor(FBackgroundColor, FFontColor).resolve(colors);
    // Built aside first, so that a picture that cannot be made leaves the old
    // ones in place.
    QImage text = DrawTextPicture(FText, font(), width(), height(), FLayout, background, key);
    QImage mask =
        DrawFadeMask(width(), height(), FEdgeFadeWidth, FBackgroundColor, FFontColor, colors);
    QImage frame = MakePicture(width(), height(), background);
    FTextImage = std::move(text);
    FFadeMask = std::move(mask);
    FFrameBuffer = std::move(frame);
    FKeyColor = key;
    KeepPositionCovered();
}

void TScrollingText::Paint() {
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
    return FTextDirection == TTextDirection::tdLeftToRight ? width() - FTextImage.width() : 0;
}

void TScrollingText::KeepPositionCovered() {
    FScrollPos = std::clamp(FScrollPos, width() - FTextImage.width(), 0);
}

bool TScrollingText::IsOnScreen() const {
    return isVisible() && !window()->isMinimized();
}

}  // namespace zelvar::controls
