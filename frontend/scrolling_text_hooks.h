#pragma once

#include <cstdint>
#include <string_view>

#include "form/color.h"
#include "form/control.h"
#include "form/scroll_pictures.h"

namespace zelvar::frontend {

// The text's extent in the control's font, in logical pixels.
struct TextExtent {
    int width = 0;
    int height = 0;
};

// What a toolkit does for the status text (frontend/scrolling_text.h): it
// knows the control's size and font, measures and draws the text, puts a
// frame on the screen and runs the timer. It decides nothing: when to
// rebuild, step, paint, sleep or wake is the model's.
//
// As a form::SystemColors it tells the system colours as the toolkit has
// them now (the Qt palette, GetSysColor).
class ScrollingTextHooks : public form::SystemColors {
public:
    // The control's size in logical pixels, and the screen's device pixels
    // for each of them.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual double Scale() const = 0;

    // Moves and sizes the control to bounds in its parent, in logical
    // pixels; the toolkit tells the model of the new size (Resize) as for
    // any other.
    virtual void Place(const form::Bounds& bounds) = 0;

    // The text's extent in the control's font.
    virtual TextExtent MeasureText(std::string_view text) = 0;
    // Draws the glyphs of text into pictures.textPicture(), at textLeft(),
    // textTop(), in keyPixel(), without smoothing. Comes right after the
    // MeasureText of the same text, whose font it may keep for this.
    virtual void DrawGlyphs(form::ScrollPictures& pictures, std::string_view text) = 0;
    // The pictures have been made again: a toolkit that shows the frame's
    // memory as it is takes the new one.
    virtual void PicturesRebuilt(form::ScrollPictures& /*pictures*/) {}
    // The text has changed; a toolkit that keeps it as the window's text
    // writes it there.
    virtual void TextChanged(std::string_view /*text*/) {}

    // Puts the frame on the screen at once, without waiting for a repaint;
    // the toolkit's paint asks the model for it (ScrollingText::Compose).
    virtual void PaintNow() = 0;
    // Whether the control is on the screen: shown, in a window that is
    // shown and not minimized.
    virtual bool OnScreen() const = 0;
    // The control's own enabled state, not its parent's.
    virtual bool OwnEnabled() const = 0;

    // The control's periodic timer: started (again) with a period in
    // milliseconds, or stopped. Starting throws form::EOutOfResources when
    // the toolkit has no timer to give.
    virtual void StartTimer(int period) = 0;
    virtual void StopTimer() = 0;

    // A clock that only goes forward, in milliseconds, for the time the
    // timer sleeps: the standard library's steady clock.
    virtual std::int64_t Milliseconds() const;
};

}  // namespace zelvar::frontend
