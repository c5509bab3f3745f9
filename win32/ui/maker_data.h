#pragma once

#include "form/maker_text.h"

namespace zelvar::win32::ui {

// The maker's data that the build was configured with
// (cmake/ZelvarMakerData.cmake).
form::MakerData BuildMakerData();

}  // namespace zelvar::win32::ui
