#include "win32/platform/virtual_screen_desktop.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32::platform {

settings::DesktopSize VirtualScreenDesktop::desktopSize() const {
    const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
    const int height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    if (width == 0 || height == 0) {
        return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    }
    return {width, height};
}

}  // namespace zelvar::win32::platform
