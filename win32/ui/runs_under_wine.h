#pragma once

namespace zelvar::win32::ui {

// Whether the program runs under Wine, where an X window manager frames its
// windows, rather than on Windows itself.
bool RunsUnderWine();

}  // namespace zelvar::win32::ui
