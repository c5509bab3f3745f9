#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "controls/color.h"
#include "form/scroll_pictures.h"
#include "form/scroll_position.h"
#include "form/scrolling_text_values.h"

namespace zelvar::controls {

// A one-line marquee: the text scrolls through the control over and over and
// fades into the background over a few columns at both edges.
//
// Everything that costs something (measuring and drawing the text, the fade
// colours) is prepared in three pictures that are rebuilt only when an input
// changes. The pictures, the frames made of them and the positions are the
// form's (form/scroll_pictures.h, form/scroll_position.h), the same in both
// editions; Qt measures and draws the text and puts the frame on the screen. A tick then only moves
// the position and composes a frame from the pictures with three copies: the fade mask into the
// frame buffer, the text picture over it without its key-coloured pixels (so the glyphs reveal the
// mask's colours), and the frame buffer onto the screen.
//
// Sizes, positions, jumps and fade columns are the widget's logical pixels;
// the pictures hold the screen's device pixels for them (two by two on a
// screen scaled to 200 %), so that the text is drawn as sharp as the labels
// beside it rather than drawn small and enlarged.
//
// The control has no native window; it paints only inside its own bounds.
// Its font is its parent's unless one is set on it (Qt's font inheritance),
// and its own Enabled flag freezes the scroll. Property writes of the current
// value do nothing; no write asks for a repaint, the next tick shows it.
class TScrollingText : public QWidget {
    Q_OBJECT

public:
    explicit TScrollingText(QWidget* parent = nullptr);
    ~TScrollingText() override;

    TScrollingText(const TScrollingText&) = delete;
    TScrollingText& operator=(const TScrollingText&) = delete;

    QString Text() const { return FText; }
    void setText(const QString& value);
    // Tick period in milliseconds; 0 or less means no ticks.
    int Speed() const { return FSpeed; }
    void setSpeed(int value);
    TColor BackgroundColor() const { return FBackgroundColor; }
    void setBackgroundColor(TColor value);
    // The glyph colour away from the edges; clWindowText unless set.
    TColor FontColor() const { return FFontColor; }
    void setFontColor(TColor value);
    // Fade columns at each side; 0 or less means none.
    int EdgeFadeWidth() const { return FEdgeFadeWidth; }
    void setEdgeFadeWidth(int value);
    TTextLayout Layout() const { return FLayout; }
    void setLayout(TTextLayout value);
    TTextDirection TextDirection() const { return FTextDirection; }
    // Restarts the scroll from the new direction's start.
    void setTextDirection(TTextDirection value);
    // Pixels moved per tick; stored as given, the next tick uses it.
    int PixelJump() const { return FPixelJump; }
    void setPixelJump(int value) { FPixelJump = value; }

    // Marks the control as being filled with stored values: bounds changes
    // rebuild nothing until Loaded.
    void BeginLoading() { FLoading = true; }
    // The end of loading: rebuilds the pictures and puts the text at the start
    // position of its direction, just outside the control.
    void Loaded();

    // One step of the scroll, then an immediate repaint when the control is
    // on the screen. Called by the control's own timer. Off the screen the
    // timer goes to sleep after the step: the program spends most of its time
    // hidden in the tray, where waking twelve times a second for a position
    // nobody sees would cost more than everything else it does there. The
    // steps it sleeps through are made up when the control is next painted.
    void ScrollTick();
    // Makes the steps of the given number of missed ticks at once, landing
    // where that many ticks would have left the text.
    void CatchUp(qint64 ticks);
    // Prepares the three pictures from the current inputs. Throws
    // form::EOutOfResources when a picture cannot be created; the old
    // pictures are kept then.
    void RebuildImages();

    // x of the text picture's left edge relative to the control's, and the
    // picture's width, in logical pixels.
    int ScrollPos() const { return FScrollPos; }
    int TextImageWidth() const { return FPictures.textPictureWidth(); }
    // The frame composed last, at the screen's device pixel ratio.
    const QImage& FrameBuffer() const { return FFrameImage; }
    const QTimer& ScrollTimer() const { return *FScrollTimer; }

protected:
    // Composes a frame from the pictures and copies it onto the control.
    void Paint();
    // A change of bounds outside loading rebuilds the pictures.
    void Resize();

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    form::ScrollGeometry Geometry() const;
    int StartPosition() const;
    bool IsOnScreen() const;
    // One step of the scroll.
    void Step();
    void Sleep();
    void WakeUp();

    // Declared in the order they are created; members are destroyed in the
    // reverse order, so the timer goes first and no tick can arrive after.
    QString FText = QString::fromUtf8(form::scrolling_text_defaults::Text.data(),
                                      form::scrolling_text_defaults::Text.size());
    form::ScrollPictures FPictures;
    // The frame buffer's memory as Qt paints it.
    QImage FFrameImage;
    std::unique_ptr<QTimer> FScrollTimer;
    int FSpeed = form::scrolling_text_defaults::Speed;
    TColor FBackgroundColor = form::scrolling_text_defaults::BackgroundColor;
    TColor FFontColor = form::scrolling_text_defaults::FontColor;
    int FScrollPos = 0;
    int FEdgeFadeWidth = form::scrolling_text_defaults::EdgeFadeWidth;
    TTextLayout FLayout = form::scrolling_text_defaults::Layout;
    TTextDirection FTextDirection = form::scrolling_text_defaults::TextDirection;
    int FPixelJump = form::scrolling_text_defaults::PixelJump;
    bool FLoading = false;
    // Set while the timer sleeps off the screen, with the time it fell asleep.
    bool FAsleep = false;
    QElapsedTimer FAsleepSince;
};

}  // namespace zelvar::controls
