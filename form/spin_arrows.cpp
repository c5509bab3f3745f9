#include "form/spin_arrows.h"

namespace zelvar::form {

bool SpinArrows::press(Arrow arrow) {
    pressed_ = arrow;
    pointerOnArrow_ = arrow != Arrow::None;
    return held();
}

bool SpinArrows::moved(bool onTheArrow) {
    if (!held() || onTheArrow == pointerOnArrow_) {
        return false;
    }
    pointerOnArrow_ = onTheArrow;
    return true;
}

int SpinArrows::repeat() const {
    return pointerOnArrow_ ? stepOf(pressed_) : 0;
}

int SpinArrows::release(bool onTheArrow) {
    const int step = onTheArrow ? stepOf(pressed_) : 0;
    letGo();
    return step;
}

void SpinArrows::letGo() {
    pressed_ = Arrow::None;
    pointerOnArrow_ = false;
}

int SpinArrows::stepOf(Arrow arrow) {
    switch (arrow) {
        case Arrow::Up:
            return 1;
        case Arrow::Down:
            return -1;
        case Arrow::None:
            break;
    }
    return 0;
}

}  // namespace zelvar::form
