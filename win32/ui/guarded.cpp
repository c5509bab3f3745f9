// The program's headers come before the API's, whose macros bear the names
// of some of the program's constants.
#include "win32/ui/exception_box.h"

#include "win32/ui/guarded.h"

#include <exception>

namespace zelvar::win32::ui {

bool RunGuarded(HWND owner, const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        ShowExceptionBox(error.what(), reinterpret_cast<core::WindowHandle>(owner));
        return false;
    }
}

}  // namespace zelvar::win32::ui
