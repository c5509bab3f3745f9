/*
 * Changes one coordinate, keeps the other as last remembered, and moves the frame there.
 */
#include "frontend/window_position.h"

namespace zelvar::frontend {

void WindowPosition::setLeft(int left) {
    remembered_.x = left;
    frame_.moveFrame(remembered_);
}

void WindowPosition::setTop(int top) {
    remembered_.y = top;
    frame_.moveFrame(remembered_);
}

}  // namespace zelvar::frontend
