#include "win32/ui/centre_on_screen.h"

#include "form/screen_centre.h"

namespace zelvar::win32::ui {

void CentreOnScreen(HWND window) {
    RECT frame{};
    GetWindowRect(window, &frame);
    const form::Point corner =
        form::CentredOn({0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)},
                        {frame.right - frame.left, frame.bottom - frame.top});
    SetWindowPos(window, nullptr, corner.x, corner.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace zelvar::win32::ui
