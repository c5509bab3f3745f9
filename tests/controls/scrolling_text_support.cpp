/*
 * Puts controls on a real window and compares what the screen shows with pictures worked out
 * separately. Marquee's values go through Load into a shown control; after its ticks, ScreenFrame
 * reads its area back through ScreenArea, and SameImage checks that against ExpectedFrame, which
 * colours the pixels of a Glyphs drawing. The drawing owes nothing to the control, so the control
 * can't confirm its own mistakes. The fixture's window supplies the palette and font the expected
 * pictures assume, and must be exposed before it is read.
 */
#include "tests/controls/scrolling_text_support.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTest>

namespace zelvar::controls::testing {

namespace {

// Sized in pixels, not points, so that the text measures don't depend on the screen's resolution.
QFont PixelFont(const char* family, int pixels) {
    QFont font{QString::fromLatin1(family)};
    font.setPixelSize(pixels);
    return font;
}

}  // namespace

QFont LiberationSans11() {
    return PixelFont("Liberation Sans", 11);
}
QFont DejaVuSans11() {
    return PixelFont("DejaVu Sans", 11);
}

Glyphs::Glyphs(const QString& text, const QFont& font) {
    QFont aliased(font);
    // Without smoothing a pixel is either glyph or background, so at() can answer yes or no.
    aliased.setStyleStrategy(QFont::NoAntialias);
    // Measuring against an image gives the metrics for the kind of device the text is drawn on
    // below, not for the screen.
    QImage probe(1, 1, QImage::Format_RGB32);
    const QFontMetrics metrics(aliased, &probe);
    // An empty text has an advance of 0, and a painter can't work on an image without width.
    image_ = QImage(std::max(1, metrics.horizontalAdvance(text)), metrics.height(),
                    QImage::Format_RGB32);
    image_.fill(kBlack);
    QPainter painter(&image_);
    painter.setFont(aliased);
    painter.setPen(Qt::white);
    // The point is the start of the baseline; moving it down by the ascent puts the top of the
    // font at row 0.
    painter.drawText(QPoint(0, metrics.ascent()), text);
    if (text.isEmpty()) {
        image_ = QImage(0, metrics.height(), QImage::Format_RGB32);
    }
}

bool Glyphs::at(int x, int y) const {
    // Positions outside the picture count as no glyph, so callers may ask for negative or too
    // large coordinates without clipping first.
    return image_.valid(x, y) && image_.pixel(x, y) != kBlack;
}

// Also true for a picture without pixels, since AllOneColor then finds nothing to reject.
bool Glyphs::empty() const {
    return AllOneColor(image_, kBlack);
}

// Walks the frame and asks for the glyph under each pixel, so a text partly or wholly outside
// needs no special case: with textLeft = -46, column 0 shows glyph column 46.
QImage ExpectedFrame(const Glyphs& glyphs, QSize size, int textLeft, int top,
                     const std::function<QRgb(int)>& columnColor, QRgb background) {
    QImage frame(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const bool glyph = glyphs.at(x - textLeft, y - top);
            frame.setPixel(x, y, glyph ? columnColor(x) : background);
        }
    }
    return frame;
}

::testing::AssertionResult SameImage(const QImage& actual, const QImage& expected) {
    // Checked first because the loops below read both images at the same coordinates.
    if (actual.size() != expected.size()) {
        return ::testing::AssertionFailure()
               << "size " << actual.width() << "x" << actual.height() << ", expected "
               << expected.width() << "x" << expected.height();
    }
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            // Alpha is forced to opaque on both sides, so that images differing just in unused
            // alpha bits count as equal.
            const QRgb got = actual.pixel(x, y) | 0xFF000000U;
            const QRgb want = expected.pixel(x, y) | 0xFF000000U;
            if (got != want) {
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is "
                                                     << std::hex << got << ", expected " << want;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

bool AllOneColor(const QImage& image, QRgb color) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) | 0xFF000000U) != (color | 0xFF000000U)) {
                return false;
            }
        }
    }
    return true;
}

// Qt drops an event filter when the filter object is destroyed, so the counter may go before the
// widget.
PaintCounter::PaintCounter(QWidget& widget) {
    widget.installEventFilter(this);
}

bool PaintCounter::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        ++count_;
    }
    // False passes the event on; true would swallow it and the widget would never paint.
    return false;
}

ScrollingTextTest::ScrollingTextTest() : window_(std::make_unique<QWidget>()) {
    QPalette palette = window_->palette();
    palette.setColor(QPalette::Window, QColor(kGrey));
    palette.setColor(QPalette::WindowText, QColor(kBlack));
    window_->setPalette(palette);
    window_->setFont(LiberationSans11());
    // Large enough for the Stav control, which ends at 359 + 74 = 433 and 245 + 18 = 263.
    window_->setGeometry(0, 0, 446, 307);
    window_->show();
    // Waits until the window is really on the screen, as painting and grabbing depend on it. An
    // ASSERT can't be used in a constructor.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
}

TScrollingText* ScrollingTextTest::Load(ScrollingTextValues values) {
    TScrollingText* control = LoadScrollingText(window_.get(), values);
    // A child added to a window that is already shown stays hidden until it is shown itself.
    control->show();
    return control;
}

QImage ScrollingTextTest::ScreenFrame(const TScrollingText& control) const {
    return ScreenArea(QRect(control.mapTo(window_.get(), QPoint(0, 0)), control.size()));
}

QImage ScrollingTextTest::ScreenArea(const QRect& area) const {
    // The offscreen platform grabs a window from its backing store, which is
    // what a repaint has put on the screen.
    const QPixmap grabbed = window_->screen()->grabWindow(window_->winId(), area.x(), area.y(),
                                                          area.width(), area.height());
    return grabbed.toImage().convertToFormat(QImage::Format_RGB32);
}

ScrollingTextValues Marquee(int width, int PixelJump, TTextDirection direction) {
    ScrollingTextValues values;
    values.Bounds = QRect(0, 0, width, 18);
    values.Text = QStringLiteral("Neaktívne");
    values.Speed = 80;
    values.EdgeFadeWidth = 10;
    values.PixelJump = PixelJump;
    values.TextDirection = direction;
    return values;
}

}  // namespace zelvar::controls::testing
