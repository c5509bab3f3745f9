#include "form/pixel_buffer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

#include "form/errors.h"

namespace zelvar::form {

namespace {

// What one picture may hold at most: its bytes counted in an int, as the
// toolkits count them.
constexpr long long kMostPixels = std::numeric_limits<int>::max() / 4;

[[noreturn]] void outOfResources() {
    throw EOutOfResources("Out of system resources");
}

}  // namespace

PixelBuffer::PixelBuffer(int width, int height, double scale, Pixel fill) : scale_(scale) {
    if (width <= 0 || height <= 0 || !(scale > 0)) {
        return;
    }
    const double deviceWidth = std::ceil(width * scale);
    const double deviceHeight = std::ceil(height * scale);
    if (deviceWidth * deviceHeight > static_cast<double>(kMostPixels)) {
        outOfResources();
    }
    try {
        pixels_.assign(static_cast<std::size_t>(deviceWidth * deviceHeight), fill);
    } catch (const std::bad_alloc&) {
        outOfResources();
    }
    logicalWidth_ = width;
    width_ = static_cast<int>(deviceWidth);
    height_ = static_cast<int>(deviceHeight);
}

int PixelBuffer::deviceColumn(int x) const {
    if (x >= logicalWidth_) {
        return width_;
    }
    return static_cast<int>(std::clamp<long long>(DevicePixels(x, scale_), 0, width_));
}

void PixelBuffer::fillColumn(int x, Pixel colour) {
    if (x < 0 || x >= logicalWidth_) {
        return;
    }
    const int first = deviceColumn(x);
    const int end = deviceColumn(x + 1);
    for (int y = 0; y < height_; ++y) {
        std::fill(row(y) + first, row(y) + end, colour);
    }
}

long long DevicePixels(long long logical, double scale) {
    return std::llround(static_cast<double>(logical) * scale);
}

}  // namespace zelvar::form
