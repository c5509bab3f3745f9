#include "win32/ui/system_colors.h"

namespace zelvar::win32::ui {

form::TColor GdiSystemColors::colour(form::SystemColor color) const {
    const COLORREF rgb = GetSysColor(static_cast<int>(color));
    return form::TColor::Rgb(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

COLORREF ColorRefOf(form::TColor colour) {
    const form::TColor rgb = form::Resolve(colour, GdiSystemColors());
    return RGB(rgb.red(), rgb.green(), rgb.blue());
}

}  // namespace zelvar::win32::ui
