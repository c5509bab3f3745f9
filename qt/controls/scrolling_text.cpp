#include "qt/controls/scrolling_text.h"

#include <QEvent>
#include <QPainter>

namespace zelvar::controls {

namespace {

QString QtText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

TScrollingText::TScrollingText(QWidget* parent)
    : QWidget(parent), ScrollingText(static_cast<frontend::ScrollingTextHooks&>(*this)) {
    // The three pictures exist, empty, in the model already.
    FScrollTimer = std::make_unique<QTimer>();
    connect(FScrollTimer.get(), &QTimer::timeout, this, [this] { ScrollTick(); });
    // Every paint covers the whole control, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(form::scrolling_text_defaults::Width, form::scrolling_text_defaults::Height);
    Created();
}

// The members go in the reverse order of their declaration: the timer first,
// then the frame's image; the model's pictures after them.
TScrollingText::~TScrollingText() = default;

void TScrollingText::paintEvent(QPaintEvent* /*event*/) {
    // Whatever brings the control back on the screen (a restore, a show)
    // paints it; the position it slept through comes first.
    WakeUp();
    Compose();
    QPainter painter(this);
    painter.drawImage(0, 0, FFrameImage);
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
        FontChanged();
    }
}

TColor TScrollingText::colour(SystemColor color) const {
    return PaletteColors(palette()).colour(color);
}

void TScrollingText::Place(const form::Bounds& bounds) {
    setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
}

frontend::TextExtent TScrollingText::MeasureText(std::string_view text) {
    FGlyphFont = AliasedFont(font());
    FGlyphExtent = controls::MeasureText(QtText(text), FGlyphFont);
    return {FGlyphExtent.width, FGlyphExtent.height};
}

void TScrollingText::DrawGlyphs(form::ScrollPictures& pictures, std::string_view text) {
    controls::DrawGlyphs(pictures, QtText(text), FGlyphFont, FGlyphExtent);
}

void TScrollingText::PicturesRebuilt(form::ScrollPictures& pictures) {
    FFrameImage = ImageOf(pictures.frame());
}

bool TScrollingText::OnScreen() const {
    return isVisible() && !window()->isMinimized();
}

bool TScrollingText::OwnEnabled() const {
    // Only the control's own flag counts, not a disabled parent's.
    return !testAttribute(Qt::WA_ForceDisabled);
}

}  // namespace zelvar::controls
