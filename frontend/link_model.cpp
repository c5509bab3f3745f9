/*
 * Holds a link's underlined font, its colour and whether a press is under way, so that its control
 * knows when to repaint and which release makes a click.
 */
#include "frontend/link_model.h"

#include <utility>

#include "form/lookup.h"

namespace zelvar::frontend {

namespace {

form::Font Underlined(form::Font font) {
    font.underline = true;
    return font;
}

}  // namespace

// colour_ is read from font_, so font_ must stay declared before it in the class.
LinkModel::LinkModel(const form::Window& window, const form::Control& link)
    : font_(Underlined(form::FontOf(window, link))), colour_(font_.colour) {}

bool LinkModel::setColour(form::TColor colour) {
    return std::exchange(colour_, colour) != colour;
}

void LinkModel::pressed() {
    pressed_ = true;
}

bool LinkModel::released(bool inside) {
    // The press ends wherever the button is released, so a second release without a new press
    // gives false.
    return std::exchange(pressed_, false) && inside;
}

}  // namespace zelvar::frontend
