/*
 * Builds the expected pictures for the scrolling text tests and reads the actual ones back from a
 * shown window. Glyphs draws a text once in white on black, and ExpectedFrame asks it pixel by
 * pixel where the text lies, colouring hits by column. On the other side the fixture sets up a
 * window with fixed colours and font, Load puts a control on it, and ScreenFrame grabs what was
 * last painted there. SameImage then compares the two and names the first differing pixel.
 */
#include "tests/qt/controls/scrolling_text_support.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <array>

#include "form/lookup.h"
#include "form/main_window_form.h"

namespace zelvar::controls::testing {

namespace {

QFont PixelFont(const char* family, int pixels) {
    QFont font{QString::fromLatin1(family)};
    // Sizes in pixels, unlike point sizes, do not vary with the screen's DPI, and the tests count
    // on exact text widths.
    font.setPixelSize(pixels);
    return font;
}

// The grey levels of the worked example's ten fade columns, outermost first.
constexpr std::array<int, 10> kStavLevels{192, 171, 149, 128, 107, 85, 64, 43, 21, 0};

}  // namespace

QRgb StavColumn(int x) {
    // Mirrors the right half onto the left for a control 74 wide: x = 71 gives 2 and level 149, x
    // = 73 gives 0 and level 192. Columns 10 to 63 are black. x must lie within 0 to 73, since a
    // negative distance would index outside the table.
    const int fromEdge = std::min(x, 73 - x);
    const int level = fromEdge < 10 ? kStavLevels[static_cast<std::size_t>(fromEdge)] : 0;
    return qRgb(level, level, level);
}

QFont LiberationSans11() {
    return PixelFont("Liberation Sans", 11);
}
QFont DejaVuSans11() {
    return PixelFont("DejaVu Sans", 11);
}

Glyphs::Glyphs(const QString& text, const QFont& font, int scale) : scale_(scale) {
    QFont aliased(font);
    // Without intermediate greys a pixel either belongs to a glyph or does not, which at() relies
    // on.
    aliased.setStyleStrategy(QFont::NoAntialias);
    QImage probe(1, 1, QImage::Format_RGB32);
    const QFontMetrics metrics(aliased, &probe);
    // At least one pixel wide, because a QImage without width is null and cannot be painted on.
    image_ = QImage(scale * std::max(1, metrics.horizontalAdvance(text)), scale * metrics.height(),
                    QImage::Format_RGB32);
    // Has to be set before the painter starts: the painter then works in logical coordinates, and
    // at scale 2 the glyphs are drawn with twice the detail, not enlarged.
    image_.setDevicePixelRatio(scale);
    image_.fill(kBlack);
    QPainter painter(&image_);
    painter.setFont(aliased);
    painter.setPen(Qt::white);
    // drawText places the baseline, so the ascent moves the font's top to row 0.
    painter.drawText(QPoint(0, metrics.ascent()), text);
    if (text.isEmpty()) {
        image_ = QImage(0, scale * metrics.height(), QImage::Format_RGB32);
    }
}

bool Glyphs::at(int x, int y) const {
    // The bounds check comes first because ExpectedFrame also asks for coordinates left of, above
    // and beyond the text.
    return image_.valid(x, y) && image_.pixel(x, y) != kBlack;
}

bool Glyphs::empty() const {
    return AllOneColor(image_, kBlack);
}

QImage ExpectedFrame(const Glyphs& glyphs, QSize size, int textLeft, int top,
                     const std::function<QRgb(int)>& columnColor, QRgb background) {
    const int scale = glyphs.scale();
    QImage frame(size * scale, QImage::Format_RGB32);
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            // Glyph lookup is in device pixels, the colour in logical columns. At scale 2 with
            // textLeft 11, x = 30 reads glyph column 30 - 22 = 8 and takes the colour of column
            // 15.
            const bool glyph = glyphs.at(x - scale * textLeft, y - scale * top);
            frame.setPixel(x, y, glyph ? columnColor(x / scale) : background);
        }
    }
    return frame;
}

::testing::AssertionResult SameImage(const QImage& actual, const QImage& expected) {
    if (actual.size() != expected.size()) {
        return ::testing::AssertionFailure()
               << "size " << actual.width() << "x" << actual.height() << ", expected "
               << expected.width() << "x" << expected.height();
    }
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            // Setting the alpha byte on both sides leaves only the colours to be compared.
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

// Also true for an image without pixels.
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

PaintCounter::PaintCounter(QWidget& widget) {
    widget.installEventFilter(this);
}

bool PaintCounter::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        ++count_;
    }
    // Lets the event go on to the widget; returning true would swallow the paint being counted.
    return false;
}

ScrollingTextTest::ScrollingTextTest() : window_(std::make_unique<QWidget>()) {
    QPalette palette = window_->palette();
    // Without a colour group the colour is set for all of them, so a disabled or inactive window
    // keeps the same grey.
    palette.setColor(QPalette::Window, QColor(kGrey));
    palette.setColor(QPalette::WindowText, QColor(kBlack));
    window_->setPalette(palette);
    window_->setFont(LiberationSans11());
    window_->setGeometry(0, 0, 446, 307);
    window_->show();
    // Grabs need a window that is already on the screen. A fatal ASSERT cannot be used in a
    // constructor, hence EXPECT.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
}

TScrollingText* CreateStav(QWidget* window) {
    return LoadScrollingText(window, ValuesOf(form::ControlNamed(form::Form1(), "Stav")));
}

TScrollingText* ScrollingTextTest::Load(ScrollingTextValues values) {
    TScrollingText* control = LoadScrollingText(window_.get(), values);
    // A child added to a window that is already visible stays hidden until it is shown itself.
    control->show();
    return control;
}

QImage ScrollingTextTest::ScreenFrame(const TScrollingText& control) const {
    // The grab takes coordinates relative to the window, so the control's corner is mapped to it
    // first.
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
    values.Bounds = {0, 0, width, 18};
    // Must stay the same text as kNeaktivne, from which the tests draw their expected glyphs.
    values.Text = "Neaktívne";
    values.Speed = 80;
    values.EdgeFadeWidth = 10;
    values.PixelJump = PixelJump;
    values.TextDirection = direction;
    return values;
}

}  // namespace zelvar::controls::testing
