#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "form/color.h"
#include "form/control.h"
#include "form/scroll_pictures.h"
#include "form/scroll_position.h"
#include "form/scrolling_text_values.h"
#include "form/text_layout.h"
#include "frontend/scrolling_text_hooks.h"

namespace zelvar::frontend {

// What a window's stored layout holds for one status text: its bounds (in
// its parent, logical pixels), its text and its own properties. Only the
// values given are written; the others keep the control's defaults.
struct StoredScrollingText : form::ScrollingTextValues {
    form::Bounds Bounds;
    std::optional<std::string> Text;
};

// The stored values of a status text of a window's form.
StoredScrollingText StoredOf(const form::Control& control);

// The status text's model, the same in both editions: a one-line marquee
// whose text scrolls through the control over and over and fades into the
// background over a few columns at both edges. It holds the properties, the
// three pictures (form/scroll_pictures.h), the position and the timer's
// state; the toolkit's hooks measure and draw the text, put the frame on the
// screen and run the timer.
//
// Everything that costs something (measuring and drawing the text, the fade
// colours) is done when an input changes; a tick only moves the position
// and composes a frame with three copies. Property writes of the current
// value do nothing; no write asks for a repaint, the next tick shows it.
// Sizes, positions, jumps and fade columns are logical pixels.
//
// Off the screen the timer goes to sleep after a tick: the program spends
// most of its time hidden in the tray, where waking twelve times a second
// for a position nobody sees would cost more than everything else it does
// there. The steps it sleeps through are made up when the control is next
// painted.
class ScrollingText {
public:
    // Keeps the hooks, which must outlive it; asks nothing of them yet.
    explicit ScrollingText(ScrollingTextHooks& hooks) : hooks_(hooks) {}
    ScrollingText(const ScrollingText&) = delete;
    ScrollingText& operator=(const ScrollingText&) = delete;

    // The end of the toolkit's construction, at the default size: the timer
    // ticks at the default period, the text picture's left edge stands at
    // -Width, and the pictures are made, so that a control made in code
    // without a loading phase is ready to paint at once.
    void Created();

    // UTF-8.
    const std::string& Text() const { return FText; }
    void setText(const std::string& value);
    // The tick period in milliseconds; 0 or less means no ticks.
    int Speed() const { return FSpeed; }
    void setSpeed(int value);
    form::TColor BackgroundColor() const { return FBackgroundColor; }
    void setBackgroundColor(form::TColor value);
    // The glyph colour away from the edges; clWindowText unless set.
    form::TColor FontColor() const { return FFontColor; }
    void setFontColor(form::TColor value);
    // Fade columns at each side; 0 or less means none.
    int EdgeFadeWidth() const { return FEdgeFadeWidth; }
    void setEdgeFadeWidth(int value);
    form::TTextLayout Layout() const { return FLayout; }
    void setLayout(form::TTextLayout value);
    form::TTextDirection TextDirection() const { return FTextDirection; }
    // Restarts the scroll from the new direction's start.
    void setTextDirection(form::TTextDirection value);
    // Pixels moved per tick; stored as given, the next tick uses it.
    int PixelJump() const { return FPixelJump; }
    void setPixelJump(int value) { FPixelJump = value; }

    // Fills a control made in code with a layout's stored values, as a
    // window is loaded: the bounds and then each value through its property
    // write, the bounds' rebuild waiting, and Loaded at the end.
    void Load(const StoredScrollingText& stored);

    // Marks the control as being filled with stored values: bounds changes
    // rebuild nothing until Loaded.
    void BeginLoading() { FLoading = true; }
    bool Loading() const { return FLoading; }
    // The values a layout stores, each through its property write, in the
    // layout's order; those it does not give keep what they are.
    void WriteStored(const form::ScrollingTextValues& stored);
    // The end of loading: rebuilds the pictures and puts the text at the
    // start position of its direction, just outside the control.
    void Loaded();

    // The control's bounds or font have changed; a change of bounds while
    // loading waits for Loaded.
    void Resize();
    void FontChanged() { RebuildImages(); }
    // Prepares the three pictures from the current inputs and pulls the
    // position back into the range where the text picture covers the
    // control. Throws form::EOutOfResources when a picture cannot be made;
    // the old pictures are kept then.
    void RebuildImages();

    // The timer's tick: one step of the scroll (none while the control's own
    // enabled state is off), then the frame on the screen at once, or, off
    // the screen, the timer to sleep.
    void ScrollTick();
    // Makes the steps of the given number of missed ticks at once, landing
    // where that many ticks would have left the text.
    void CatchUp(std::int64_t ticks);
    // The control is painted, so on the screen again: a sleeping timer
    // catches up with the ticks it slept through and starts again.
    void WakeUp();
    // The frame at the current position, for the toolkit to show; the
    // pictures are made again first when the screen's scale has changed.
    form::PixelBuffer& Compose();

    // x of the text picture's left edge relative to the control's, and the
    // picture's width.
    int ScrollPos() const { return FScrollPos; }
    int TextImageWidth() const { return FPictures.textPictureWidth(); }
    const form::ScrollPictures& Pictures() const { return FPictures; }
    // Whether the timer runs: not while asleep, nor without a period.
    bool TimerActive() const { return FTimerActive; }
    bool Asleep() const { return FAsleep; }

private:
    form::ScrollGeometry Geometry() const;
    int StartPosition() const;
    // One step of the scroll.
    void Step();
    // The timer at the period, or stopped without one.
    void RunTimer();
    void StopTimer();
    void Sleep();

    ScrollingTextHooks& hooks_;
    std::string FText{form::scrolling_text_defaults::Text};
    form::ScrollPictures FPictures;
    int FSpeed = form::scrolling_text_defaults::Speed;
    form::TColor FBackgroundColor = form::scrolling_text_defaults::BackgroundColor;
    form::TColor FFontColor = form::scrolling_text_defaults::FontColor;
    int FScrollPos = 0;
    int FEdgeFadeWidth = form::scrolling_text_defaults::EdgeFadeWidth;
    form::TTextLayout FLayout = form::scrolling_text_defaults::Layout;
    form::TTextDirection FTextDirection = form::scrolling_text_defaults::TextDirection;
    int FPixelJump = form::scrolling_text_defaults::PixelJump;
    bool FLoading = false;
    bool FTimerActive = false;
    // Set while the timer sleeps off the screen, with the time it fell
    // asleep at.
    bool FAsleep = false;
    std::int64_t FAsleepSince = 0;
};

}  // namespace zelvar::frontend
