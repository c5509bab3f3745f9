/*
 * Keeps a marquee's pictures, scroll position and timer in step with its properties. A write that
 * changes the look rebuilds the pictures at once. A timer tick moves the position and paints, or
 * puts the timer to sleep when the control is off the screen; waking turns the time slept into
 * missed ticks and makes them up in one go. The position has meaning only against the current
 * control and picture widths, so each rebuild pulls it back into range.
 */
#include "frontend/scrolling_text.h"

#include <utility>

namespace zelvar::frontend {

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

StoredScrollingText StoredOf(const form::Control& control) {
    StoredScrollingText stored;
    // Only the base part is assigned; values the form leaves unset stay unset, and WriteStored
    // skips them.
    static_cast<form::ScrollingTextValues&>(stored) = control.scrolling;
    stored.Bounds = control.bounds;
    // The text is given even when the form's caption is empty, so Load writes it instead of
    // keeping the default.
    stored.Text = std::string(control.caption.literal);
    return stored;
}

void ScrollingText::Created() {
    RunTimer();
    FScrollPos = -hooks_.Width();
    RebuildImages();
}

void ScrollingText::setText(const std::string& value) {
    if (Store(FText, value)) {
        // The toolkit hears of the new text before the pictures are made, so it is told even when
        // the rebuild throws.
        hooks_.TextChanged(FText);
        RebuildImages();
    }
}

void ScrollingText::setSpeed(int value) {
    if (!Store(FSpeed, value)) {
        return;
    }
    // A sleeping timer stays asleep; it wakes with the new period.
    if (!FAsleep) {
        RunTimer();
    }
}

void ScrollingText::setBackgroundColor(form::TColor value) {
    if (Store(FBackgroundColor, value)) {
        RebuildImages();
    }
}

void ScrollingText::setFontColor(form::TColor value) {
    if (Store(FFontColor, value)) {
        RebuildImages();
    }
}

void ScrollingText::setEdgeFadeWidth(int value) {
    if (Store(FEdgeFadeWidth, value)) {
        RebuildImages();
    }
}

void ScrollingText::setLayout(form::TTextLayout value) {
    if (Store(FLayout, value)) {
        RebuildImages();
    }
}

void ScrollingText::setTextDirection(form::TTextDirection value) {
    if (!Store(FTextDirection, value)) {
        return;
    }
    // From the picture as it is, before the rebuild.
    FScrollPos = StartPosition();
    RebuildImages();
}

void ScrollingText::Load(const StoredScrollingText& stored) {
    // The flag holds back only the rebuild in Resize; a text or property write that changes a
    // picture input still rebuilds at once.
    BeginLoading();
    hooks_.Place(stored.Bounds);
    if (stored.Text) {
        setText(*stored.Text);
    }
    WriteStored(stored);
    Loaded();
}

void ScrollingText::WriteStored(const form::ScrollingTextValues& stored) {
    if (stored.Speed) {
        setSpeed(*stored.Speed);
    }
    if (stored.BackgroundColor) {
        setBackgroundColor(*stored.BackgroundColor);
    }
    if (stored.EdgeFadeWidth) {
        setEdgeFadeWidth(*stored.EdgeFadeWidth);
    }
    if (stored.Layout) {
        setLayout(*stored.Layout);
    }
    if (stored.TextDirection) {
        setTextDirection(*stored.TextDirection);
    }
    if (stored.PixelJump) {
        setPixelJump(*stored.PixelJump);
    }
}

void ScrollingText::Loaded() {
    FLoading = false;
    // The rebuild comes first because the start position is worked out from a geometry that
    // includes the new text picture's width.
    RebuildImages();
    FScrollPos = StartPosition();
}

void ScrollingText::Resize() {
    if (!FLoading) {
        RebuildImages();
    }
}

void ScrollingText::RebuildImages() {
    const TextExtent extent = hooks_.MeasureText(FText);
    // Built aside first, so that a picture that cannot be made leaves the old
    // ones in place.
    form::ScrollPictures pictures = form::ScrollPictures::Prepare({.width = hooks_.Width(),
                                                                   .height = hooks_.Height(),
                                                                   .scale = hooks_.Scale(),
                                                                   .textWidth = extent.width,
                                                                   .textHeight = extent.height,
                                                                   .layout = FLayout,
                                                                   .background = FBackgroundColor,
                                                                   .font = FFontColor,
                                                                   .EdgeFadeWidth = FEdgeFadeWidth},
                                                                  hooks_);
    hooks_.DrawGlyphs(pictures, FText);
    FPictures = std::move(pictures);
    hooks_.PicturesRebuilt(FPictures);
    // A change of text or control width can leave the old position out of range. This must follow
    // the move, since Geometry reads the picture width from FPictures.
    FScrollPos = form::KeepCovered(FScrollPos, Geometry());
}

void ScrollingText::ScrollTick() {
    // The step comes before the screen check, so the tick that falls asleep is already counted and
    // only the time after it is made up later.
    Step();
    if (hooks_.OnScreen()) {
        hooks_.PaintNow();
    } else {
        Sleep();
    }
}

void ScrollingText::Step() {
    if (!hooks_.OwnEnabled()) {
        return;
    }
    FScrollPos = form::ScrollStep(FScrollPos, FPixelJump, FTextDirection, Geometry()).position;
}

void ScrollingText::CatchUp(std::int64_t ticks) {
    // The enabled state is asked once, at the time of the call: a control disabled now makes up
    // nothing, whatever its state was during the missed ticks.
    if (!hooks_.OwnEnabled()) {
        return;
    }
    FScrollPos = form::CatchUp(FScrollPos, ticks, FPixelJump, FTextDirection, Geometry());
}

void ScrollingText::WakeUp() {
    if (!FAsleep) {
        return;
    }
    FAsleep = false;
    if (FSpeed > 0) {
        // Only whole periods count and the rest is dropped: 1000 ms asleep at a period of 80 ms
        // makes up 12 ticks. The period is the current one, even if it was changed during the
        // sleep, and the check above keeps the divisor from being zero.
        CatchUp((hooks_.Milliseconds() - FAsleepSince) / FSpeed);
        RunTimer();
    }
}

form::PixelBuffer& ScrollingText::Compose() {
    // The window moved to a screen of another scale.
    if (!FPictures.frame().empty() && FPictures.scale() != hooks_.Scale()) {
        RebuildImages();
    }
    FPictures.Compose(FScrollPos);
    return FPictures.frame();
}

void ScrollingText::Sleep() {
    // Falling asleep twice would move FAsleepSince forward and lose missed ticks; a timer that is
    // not running has none to make up.
    if (FAsleep || !FTimerActive) {
        return;
    }
    StopTimer();
    FAsleepSince = hooks_.Milliseconds();
    FAsleep = true;
}

void ScrollingText::RunTimer() {
    // A zero or negative period means no ticks (a toolkit's timer of period
    // 0 would fire whenever its loop is idle).
    if (FSpeed > 0) {
        // A timer that cannot be started again is taken for stopped.
        FTimerActive = false;
        hooks_.StartTimer(FSpeed);
        FTimerActive = true;
    } else {
        StopTimer();
    }
}

void ScrollingText::StopTimer() {
    if (FTimerActive) {
        hooks_.StopTimer();
        FTimerActive = false;
    }
}

form::ScrollGeometry ScrollingText::Geometry() const {
    return {.width = hooks_.Width(), .textPictureWidth = FPictures.textPictureWidth()};
}

int ScrollingText::StartPosition() const {
    return form::StartPosition(FTextDirection, Geometry());
}

}  // namespace zelvar::frontend
