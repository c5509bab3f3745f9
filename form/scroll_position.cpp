#include "form/scroll_position.h"

#include <algorithm>
#include <limits>

namespace zelvar::form {

namespace {

int ClampToInt(long long value) {
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

}  // namespace

int StartPosition(TTextDirection direction, ScrollGeometry geometry) {
    return direction == TTextDirection::tdLeftToRight ? ClampToInt(geometry.wrapLine()) : 0;
}

int KeepCovered(int position, ScrollGeometry geometry) {
    return ClampToInt(std::clamp<long long>(position, std::min(geometry.wrapLine(), 0LL), 0));
}

Step ScrollStep(int position, int PixelJump, TTextDirection direction, ScrollGeometry geometry) {
    long long next = position;
    bool wrapped = false;
    if (direction == TTextDirection::tdLeftToRight) {
        next += PixelJump;
        if (next >= 0) {
            next = geometry.wrapLine();
            wrapped = true;
        }
    } else {
        next -= PixelJump;
        if (next <= geometry.wrapLine()) {
            next = 0;
            wrapped = true;
        }
    }
    return {ClampToInt(next), wrapped};
}

std::int64_t CycleLength(int PixelJump, ScrollGeometry geometry) {
    const long long distance = -geometry.wrapLine();
    return std::max<long long>(1, (distance + PixelJump - 1) / std::max(PixelJump, 1));
}

int CatchUp(int position, std::int64_t ticks, int PixelJump, TTextDirection direction,
            ScrollGeometry geometry) {
    if (ticks <= 0) {
        return position;
    }
    if (PixelJump <= 0) {
        const long long moves = std::min<long long>(ticks, std::numeric_limits<int>::max());
        const long long jump = direction == TTextDirection::tdLeftToRight
                                   ? PixelJump
                                   : -static_cast<long long>(PixelJump);
        return ClampToInt(position + moves * jump);
    }
    bool cycling = false;
    while (ticks > 0) {
        --ticks;
        const Step step = ScrollStep(position, PixelJump, direction, geometry);
        position = step.position;
        if (step.wrapped && !cycling) {
            cycling = true;
            ticks %= CycleLength(PixelJump, geometry);
        }
    }
    return position;
}

}  // namespace zelvar::form
