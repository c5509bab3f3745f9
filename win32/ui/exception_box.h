#pragma once

#include <string>

#include "core/shell.h"

namespace zelvar::win32::ui {

// The box of the application's default exception handler: the error's
// message (UTF-8) with a full stop added by the usual rule, captioned
// "Zelvar", with the stop icon and an OK button, modal to owner (0: none).
// Returns once the user has closed it.
void ShowExceptionBox(const std::string& message, core::WindowHandle owner);

}  // namespace zelvar::win32::ui
