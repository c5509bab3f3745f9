#pragma once

namespace zelvar::settings {

// The size of the whole desktop: the rectangle that holds every screen.
struct DesktopSize {
    int width = 0;
    int height = 0;
};

class Desktop {
public:
    virtual ~Desktop() = default;
    virtual DesktopSize desktopSize() const = 0;
};

}  // namespace zelvar::settings
