#pragma once

#include "form/color.h"
#include "form/font.h"
#include "form/window.h"

namespace zelvar::frontend {

// A link of the form (form::IsLink: the main window's `web`, the About box's
// mail link `Label4`), as both editions' link controls show it and tell a
// click from any other press. The control draws the text and forwards the
// left button; its window's controller opens the address and sets the
// hover colours.
class LinkModel {
public:
    LinkModel(const form::Window& window, const form::Control& link);

    // The link's own font or its window's, underlined: a link always is.
    const form::Font& font() const { return font_; }
    // The font's colour until the window sets another.
    form::TColor colour() const { return colour_; }
    // True when the colour is a new one and the link must be painted again;
    // the same colour again changes nothing.
    bool setColour(form::TColor colour);

    // The left button pressed on the link.
    void pressed();
    // The left button released, over the link (inside) or elsewhere: true
    // for a click, a press on the link released on it.
    bool released(bool inside);
    // The press taken from the link (its capture lost).
    void lost() { pressed_ = false; }

private:
    form::Font font_;
    form::TColor colour_;
    bool pressed_ = false;
};

}  // namespace zelvar::frontend
