#include "form/screen_centre.h"

namespace zelvar::form {

Point CentredOn(const Bounds& screen, Size frame) {
    return {screen.left + (screen.width - frame.width) / 2,
            screen.top + (screen.height - frame.height) / 2};
}

}  // namespace zelvar::form
