#pragma once

#include <optional>

#include "form/window.h"

namespace zelvar::frontend {

// What the remembered position needs of a window of an edition: where its
// frame stands, and the frame moved.
class WindowFrame {
public:
    virtual ~WindowFrame() = default;

    // Where the frame stands now, while it is on the screen in the normal
    // state and the display server tells it; nothing otherwise (hidden,
    // minimized, maximized, or a server that places windows itself).
    virtual std::optional<form::Point> normalFramePosition() const = 0;
    // Moves the frame there, in whatever state it is.
    virtual void moveFrame(form::Point position) = 0;
};

// A window's position in its normal state, the same in both editions: the
// live one while the window stands on the screen normally, else the one it
// last had there (or was given), which it comes back to. Where the server
// never tells the live position, the one given stands.
class WindowPosition {
public:
    WindowPosition(WindowFrame& frame, form::Point design) : frame_(frame), remembered_(design) {}

    int Left() const { return now().x; }
    int Top() const { return now().y; }
    // Moves the remembered position and the window there.
    void setLeft(int left);
    void setTop(int top);

    // The frame moved or changed its state: where it stands is remembered
    // while it is on the screen normally.
    void frameMoved() { remembered_ = now(); }

private:
    form::Point now() const { return frame_.normalFramePosition().value_or(remembered_); }

    WindowFrame& frame_;
    form::Point remembered_;
};

}  // namespace zelvar::frontend
