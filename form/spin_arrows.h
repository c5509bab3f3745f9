#pragma once

#include <cstdint>

#include "form/control.h"

namespace zelvar::form {

// What a spin edit does for the keys that would change its text while its
// editor is off: it refuses them with this sound, MessageBeep's default one
// (MB_OK, 0).
inline constexpr std::uint32_t kRefusedKeyBeep = 0;

// The value a spin edit takes when it is set to value: clamped into its
// range, with no wrap-around.
constexpr int Clamped(const SpinSettings& spin, int value) {
    return value < spin.minimum ? spin.minimum : value > spin.maximum ? spin.maximum : value;
}

// The arrow buttons of a spin edit under the left mouse button. An arrow
// steps its box by one when it is let go with the pointer still on it; held
// down, it also steps after kFirstRepeatMs and then every kRepeatMs while
// the pointer stays on it (off it the repeat pauses, and a release there
// steps nothing). The front end hit-tests the pointer, runs the repeat timer
// with the periods answered here, and takes the steps.
class SpinArrows {
public:
    enum class Arrow : std::uint8_t { None, Up, Down };

    static constexpr int kFirstRepeatMs = 400;
    static constexpr int kRepeatMs = 100;

    // The button pressed on an arrow (None: elsewhere, which holds nothing):
    // whether an arrow is held now. The repeat timer starts with
    // kFirstRepeatMs.
    bool press(Arrow arrow);
    // The pointer moved while an arrow is held: whether it is on that arrow
    // now. Answers whether that changed, and with it the arrow's drawing.
    bool moved(bool onTheArrow);
    // The repeat timer fired: the step to take, +1, -1 or 0 (none while the
    // pointer is off the arrow, or when nothing is held any more). It goes
    // on with kRepeatMs while the arrow is held.
    int repeat() const;
    // The button let go with the pointer on the held arrow or not: the step
    // to take. Nothing is held afterwards.
    int release(bool onTheArrow);
    // The press ended without a release (the box disabled or hidden, the
    // mouse taken by another window): nothing is held, and nothing steps.
    void letGo();

    bool held() const { return pressed_ != Arrow::None; }
    Arrow pressed() const { return pressed_; }
    // Whether the held arrow is drawn pressed: the pointer is on it.
    bool pointerOnArrow() const { return pointerOnArrow_; }

private:
    static int stepOf(Arrow arrow);

    Arrow pressed_ = Arrow::None;
    bool pointerOnArrow_ = false;
};

}  // namespace zelvar::form
