#pragma once

#include "form/maker_text.h"

namespace zelvar::win32::ui {

// The maker's data that the build was configured with (generated/maker_data.h),
// for form::TextOf: the About box's maker line and mail link, the main
// window's web link.
form::MakerData BuildMakerData();

}  // namespace zelvar::win32::ui
