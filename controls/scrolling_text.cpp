#include "controls/scrolling_text.h"

#include <QEvent>
#include <QPainter>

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
    resize(form::scrolling_text_defaults::Width, form::scrolling_text_defaults::Height);
    FScrollTimer->start(FSpeed);
    FScrollPos = -width();
    // A control made in code without a loading phase is ready to paint at
    // once, not only after its first property, font or bounds change.
    RebuildImages();
}

// The members go in the reverse order of their declaration: the timer first,
// then the frame's image and the pictures.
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

void TScrollingText::Step() {
    // Only the control's own flag counts, not a disabled parent's.
    if (testAttribute(Qt::WA_ForceDisabled)) {
        return;
    }
    FScrollPos = form::ScrollStep(FScrollPos, FPixelJump, FTextDirection, Geometry()).position;
}

void TScrollingText::CatchUp(qint64 ticks) {
    if (testAttribute(Qt::WA_ForceDisabled)) {
        return;
    }
    FScrollPos = form::CatchUp(FScrollPos, ticks, FPixelJump, FTextDirection, Geometry());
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
    const PaletteColors colors(palette());
    const QFont aliased = AliasedFont(font());
    const TextExtent extent = MeasureText(FText, aliased);
    // The pictures hold the screen's device pixels, so that the text is as
    // sharp as the rest of the window on a screen that scales it; everything
    // else counts in the widget's logical pixels. Built aside first, so that
    // a picture that cannot be made leaves the old ones in place.
    form::ScrollPictures pictures = form::ScrollPictures::Prepare({.width = width(),
                                                                   .height = height(),
                                                                   .scale = devicePixelRatio(),
                                                                   .textWidth = extent.width,
                                                                   .textHeight = extent.height,
                                                                   .layout = FLayout,
                                                                   .background = FBackgroundColor,
                                                                   .font = FFontColor,
                                                                   .EdgeFadeWidth = FEdgeFadeWidth},
                                                                  colors);
    DrawGlyphs(pictures, FText, aliased, extent);
    FPictures = std::move(pictures);
    FFrameImage = ImageOf(FPictures.frame());
    FScrollPos = form::KeepCovered(FScrollPos, Geometry());
}

void TScrollingText::Paint() {
    // The window moved to a screen of another scale.
    if (!FPictures.frame().empty() && FPictures.scale() != devicePixelRatio()) {
        RebuildImages();
    }
    FPictures.Compose(FScrollPos);
    QPainter painter(this);
    painter.drawImage(0, 0, FFrameImage);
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

form::ScrollGeometry TScrollingText::Geometry() const {
    return {.width = width(), .textPictureWidth = FPictures.textPictureWidth()};
}

int TScrollingText::StartPosition() const {
    return form::StartPosition(FTextDirection, Geometry());
}

bool TScrollingText::IsOnScreen() const {
    return isVisible() && !window()->isMinimized();
}

}  // namespace zelvar::controls
