#pragma once

#include "form/color.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32::ui {

// The system colours as Windows has them now (GetSysColor).
class GdiSystemColors : public form::SystemColors {
public:
    form::TColor colour(form::SystemColor color) const override;
};

// A colour of the layout as GDI takes it, system colours resolved now.
COLORREF ColorRefOf(form::TColor colour);

}  // namespace zelvar::win32::ui
