#pragma once

#include <gtest/gtest.h>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QPalette>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "controls/scrolling_text.h"
#include "controls/scrolling_text_loader.h"

namespace zelvar::controls::testing {

inline constexpr QRgb kGrey = qRgb(192, 192, 192);
inline constexpr QRgb kBlack = qRgb(0, 0, 0);

// The main window's font.
QFont LiberationSans11();
// A font whose text height is odd (13 pixels), so that the two truncating
// halves of the centring differ from halving the difference.
QFont DejaVuSans11();

// Where the glyphs of a text lie: drawn on its own, without anti-aliasing,
// in a picture as wide as the text's advance and as high as the font.
class Glyphs {
public:
    Glyphs(const QString& text, const QFont& font);
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    bool at(int x, int y) const;
    bool empty() const;

private:
    QImage image_;
};

// The frame a control of the given size should show: the glyphs with their
// left edge at textLeft and their top at top, each glyph pixel in the colour
// of its column, everything else background.
QImage ExpectedFrame(const Glyphs& glyphs, QSize size, int textLeft, int top,
                     const std::function<QRgb(int)>& columnColor, QRgb background);

::testing::AssertionResult SameImage(const QImage& actual, const QImage& expected);
bool AllOneColor(const QImage& image, QRgb color);

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget);
    int count() const { return count_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int count_ = 0;
};

// A shown window in the palette of the worked example (background grey 192,
// text black) and the main window's font, to put controls on.
class ScrollingTextTest : public ::testing::Test {
protected:
    ScrollingTextTest();

    // Loads a control at the window's top-left corner and shows it.
    TScrollingText* Load(ScrollingTextValues values);
    // What the screen shows of the control, or of an area of the window.
    QImage ScreenFrame(const TScrollingText& control) const;
    QImage ScreenArea(const QRect& area) const;

    std::unique_ptr<QWidget> window_;
};

// The stored values of a control of the given width with the main window's
// text, height and fade, at (0, 0).
ScrollingTextValues Marquee(int width, int PixelJump,
                            TTextDirection direction = TTextDirection::tdLeftToRight);

}  // namespace zelvar::controls::testing
