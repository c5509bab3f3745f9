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

#include "qt/controls/scrolling_text.h"
#include "qt/controls/scrolling_text_loader.h"

namespace zelvar::controls::testing {

inline constexpr QRgb kGrey = qRgb(192, 192, 192);
inline constexpr QRgb kBlack = qRgb(0, 0, 0);

inline const QString kNeaktivne = QStringLiteral("Neaktívne");
// The main window's text, 13 pixels high in 18: its top row is 3.
inline constexpr int kStavTop = 3;
// The colour of column x of the main window's status text in the palette of
// ScrollingTextTest: the worked example's ten fade columns at either edge.
QRgb StavColumn(int x);

// The main window's status text `Stav` on the window, loaded with the values
// of its form as the window loads it.
TScrollingText* CreateStav(QWidget* window);

// The main window's font.
QFont LiberationSans11();
// A font whose text height is odd (13 pixels), so that the two truncating
// halves of the centring differ from halving the difference.
QFont DejaVuSans11();

// Where the glyphs of a text lie: drawn on its own, without anti-aliasing,
// in a picture as wide as the text's advance and as high as the font, with
// scale device pixels for each logical one.
class Glyphs {
public:
    Glyphs(const QString& text, const QFont& font, int scale = 1);
    // The advance and the height, in logical pixels.
    int width() const { return image_.width() / scale_; }
    int height() const { return image_.height() / scale_; }
    int scale() const { return scale_; }
    // Whether the device pixel (x, y) is a glyph's.
    bool at(int x, int y) const;
    bool empty() const;

private:
    int scale_;
    QImage image_;
};

// The frame a control of the given logical size should show, in the device
// pixels of the glyphs' scale: the glyphs with their left edge at textLeft and
// their top at top, each glyph pixel in the colour of its logical column,
// everything else background.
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
