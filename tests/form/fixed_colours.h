#pragma once

#include "form/color.h"

namespace zelvar::form::testing {

// System colours that stay as a test sets them.
class FixedColours : public SystemColors {
public:
    FixedColours(TColor btnFace = clSilver, TColor windowText = clBlack)
        : btnFace_(btnFace), windowText_(windowText) {}

    TColor colour(SystemColor color) const override {
        return color == SystemColor::BtnFace ? btnFace_ : windowText_;
    }

private:
    TColor btnFace_;
    TColor windowText_;
};

}  // namespace zelvar::form::testing
