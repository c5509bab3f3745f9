#include "win32/ui/colours.h"

namespace zelvar::win32::ui {

form::TColor WindowsSystemColors::colour(form::SystemColor color) const {
    const COLORREF rgb = GetSysColor(static_cast<int>(color));
    return form::TColor::Rgb(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

COLORREF ColorRefOf(form::TColor color) {
    const form::TColor rgb = form::Resolve(color, WindowsSystemColors());
    return RGB(rgb.red(), rgb.green(), rgb.blue());
}

}  // namespace zelvar::win32::ui
