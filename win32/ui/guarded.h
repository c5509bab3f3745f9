#pragma once

#include <functional>

#include "win32/platform/windows_api.h"

namespace zelvar::win32::ui {

// Runs a handler of a window for its window procedure, which no exception
// may leave: an error ends the handler and is shown by the application's
// exception box ("Zelvar", the stop icon, the message with its full stop),
// modal to owner, and the program goes on. Answers whether the handler ran
// to its end.
bool RunGuarded(HWND owner, const std::function<void()>& handler);

}  // namespace zelvar::win32::ui
