#pragma once

#include <ostream>
#include <string>

#include "form/text_layout.h"

namespace zelvar::frontend::testing {

// A cycle of the scroll to go through, in a direction by a jump: the cases
// of the model's cycle test and of each edition's frames on the screen.
struct CycleCase {
    form::TTextDirection direction;
    int PixelJump;
};

inline std::string Describe(const CycleCase& c) {
    return std::string(c.direction == form::TTextDirection::tdLeftToRight ? "left to right"
                                                                          : "right to left") +
           " by " + std::to_string(c.PixelJump);
}

inline void PrintTo(const CycleCase& c, std::ostream* out) {
    *out << Describe(c);
}

}  // namespace zelvar::frontend::testing
