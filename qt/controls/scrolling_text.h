#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "frontend/scrolling_text.h"
#include "frontend/scrolling_text_hooks.h"
#include "qt/controls/color.h"
#include "qt/controls/scroll_pictures.h"

namespace zelvar::controls {

// A one-line marquee: the text scrolls through the control over and over and
// fades into the background over a few columns at both edges.
//
// What it does and when is the status text's model (frontend/scrolling_text.h),
// the same in both editions, whose properties, steps and timer are the
// control's own: the pictures, the position, the steps and the timer's sleep
// off the screen. The widget gives it Qt as its hooks: it measures and draws
// the text, puts the frame on the screen and runs the QTimer.
//
// Sizes, positions, jumps and fade columns are the widget's logical pixels;
// the pictures hold the screen's device pixels for them (two by two on a
// screen scaled to 200 %), so that the text is drawn as sharp as the labels
// beside it rather than drawn small and enlarged.
//
// The control has no native window; it paints only inside its own bounds.
// Its font is its parent's unless one is set on it (Qt's font inheritance),
// and its own Enabled flag freezes the scroll.
class TScrollingText : public QWidget,
                       private frontend::ScrollingTextHooks,
                       public frontend::ScrollingText {
    Q_OBJECT

public:
    explicit TScrollingText(QWidget* parent = nullptr);
    ~TScrollingText() override;

    TScrollingText(const TScrollingText&) = delete;
    TScrollingText& operator=(const TScrollingText&) = delete;

    // Both: the widget's layout manager and the text's vertical place.
    using frontend::ScrollingText::setLayout;
    using QWidget::setLayout;

    // The text as Qt holds it.
    QString Text() const { return QString::fromStdString(ScrollingText::Text()); }
    void setText(const QString& value) { ScrollingText::setText(value.toStdString()); }

    // The frame composed last, at the screen's device pixel ratio.
    const QImage& FrameBuffer() const { return FFrameImage; }
    const QTimer& ScrollTimer() const { return *FScrollTimer; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The hooks of the model.
    TColor colour(SystemColor color) const override;
    int Width() const override { return width(); }
    int Height() const override { return height(); }
    double Scale() const override { return devicePixelRatio(); }
    void Place(const form::Bounds& bounds) override;
    frontend::TextExtent MeasureText(std::string_view text) override;
    void DrawGlyphs(form::ScrollPictures& pictures, std::string_view text) override;
    void PicturesRebuilt(form::ScrollPictures& pictures) override;
    void PaintNow() override { repaint(); }
    bool OnScreen() const override;
    bool OwnEnabled() const override;
    void StartTimer(int period) override { FScrollTimer->start(period); }
    void StopTimer() override { FScrollTimer->stop(); }

    // Declared in the order they are made; members are destroyed in the
    // reverse order, so the timer goes first and no tick can arrive after.
    // The frame buffer's memory as Qt paints it.
    QImage FFrameImage;
    // The font the text was measured in, for drawing it right after.
    QFont FGlyphFont;
    TextExtent FGlyphExtent;
    std::unique_ptr<QTimer> FScrollTimer;
};

}  // namespace zelvar::controls
