#pragma once

#include <array>

#include "form/tray_icon_form.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32::ui {

// The two pictures the tray icon alternates between, ImageList1: 0 the red
// disc with the white cross, 1 the yellow disc with the exclamation mark.
// Shared icons of the program's resources (win32/resources), which the
// system frees with the program: never destroyed here.
using TrayImageList = std::array<HICON, form::kImageList1Size>;

// Loads them at the size of the tray's icons from the resources of the
// module `instance` (the program's own by default). Throws
// std::runtime_error when the program was linked without them.
TrayImageList loadTrayImages(HINSTANCE instance = nullptr);

}  // namespace zelvar::win32::ui
