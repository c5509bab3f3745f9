#pragma once

#include <vector>

#include "form/color.h"

namespace zelvar::form {

// A picture in plain memory: rows of device pixels, top row first, no padding
// between rows, so that a toolkit can wrap it as it is (a QImage on the
// memory, a DIB section's bits copied in one go).
//
// It is made for a logical size, the units the program's layout counts in,
// and holds scale device pixels for each logical one (the screen's device
// pixel ratio), rounded up to whole pixels: at a fractional scale the last
// device column or row may reach a little past the logical edge.
class PixelBuffer {
public:
    PixelBuffer() = default;
    // An empty size gives an empty buffer. Throws EOutOfResources when the
    // memory cannot be had.
    PixelBuffer(int width, int height, double scale, Pixel fill);

    // The scale it was made for.
    double scale() const { return scale_; }

    // The size in device pixels.
    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }

    Pixel* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * rowLength(); }
    const Pixel* row(int y) const {
        return pixels_.data() + static_cast<std::size_t>(y) * rowLength();
    }
    Pixel* data() { return pixels_.data(); }
    const Pixel* data() const { return pixels_.data(); }
    int bytesPerLine() const { return width_ * static_cast<int>(sizeof(Pixel)); }
    Pixel at(int x, int y) const { return row(y)[x]; }

    // The device column where logical column x starts; a logical column
    // spans the device columns from its own start to the next one's.
    int deviceColumn(int x) const;
    // Paints logical column x, all rows.
    void fillColumn(int x, Pixel colour);

private:
    std::size_t rowLength() const { return static_cast<std::size_t>(width_); }

    int logicalWidth_ = 0;
    double scale_ = 1.0;
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

// Logical pixels to device pixels at a scale, to the nearest one.
long long DevicePixels(long long logical, double scale);

}  // namespace zelvar::form
