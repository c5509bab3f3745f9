#pragma once

namespace zelvar::win32::ui {

// Whether the program's icon is in the notification area now: only then can
// a window hidden into the tray be found again.
class IconPresence {
public:
    virtual ~IconPresence() = default;
    virtual bool isIconShown() const = 0;
};

}  // namespace zelvar::win32::ui
