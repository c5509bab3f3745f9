#pragma once

#include "form/color.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32::ui {

// The system colours as Windows has them now (GetSysColor).
class WindowsSystemColors : public form::SystemColors {
public:
    form::TColor colour(form::SystemColor color) const override;
};

// A colour of the form as GDI takes it; a system colour is looked up now.
COLORREF ColorRefOf(form::TColor color);

}  // namespace zelvar::win32::ui
