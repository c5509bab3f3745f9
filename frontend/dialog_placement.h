#pragma once

#include <cstdint>
#include <utility>

#include "form/window.h"

namespace zelvar::frontend {

// Where a dialog goes at one of its showings.
enum class PlaceAtShowing : std::uint8_t {
    // Where it stands: the user may have moved it since its last showing.
    WhereItIs,
    // At the form's design position on the screen.
    DesignPosition,
    // Centred on the desktop.
    DesktopCentre,
};

// The place of a dialog that is made once and hidden between its showings,
// the same in both editions: one at its design position goes there at its
// first showing only and then keeps where the user leaves it; one centred
// on the desktop is centred at every showing.
class DialogPlacement {
public:
    explicit DialogPlacement(form::Placement placement) : placement_(placement) {}

    // The place at the first showing, before the dialog has been shown.
    PlaceAtShowing first() const { return at(true); }
    // The place at the showing that begins now; each call is one showing.
    PlaceAtShowing showing() { return at(!std::exchange(shown_, true)); }

private:
    PlaceAtShowing at(bool firstShowing) const;

    form::Placement placement_;
    bool shown_ = false;
};

}  // namespace zelvar::frontend
