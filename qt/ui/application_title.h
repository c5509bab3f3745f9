#pragma once

#include "core/texts.h"

namespace zelvar::ui {

// The application's title: the caption of the main window, of plain message
// boxes and of the error boxes of the default exception handler.
inline constexpr const char* kApplicationTitle = core::texts::kApplicationTitle;

}  // namespace zelvar::ui
