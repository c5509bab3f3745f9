#include "win32/ui/tray_images.h"

#include <stdexcept>

#include "win32/resources/resource_ids.h"

namespace zelvar::win32::ui {

namespace {

HICON loadSmallIcon(HINSTANCE instance, int id) {
    // LR_SHARED: loaded once per size and freed with the module.
    HANDLE icon =
        LoadImageW(instance, MAKEINTRESOURCEW(id), IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                   GetSystemMetrics(SM_CYSMICON), LR_SHARED);
    if (!icon) {
        throw std::runtime_error("the tray's pictures are missing from the program's resources");
    }
    return static_cast<HICON>(icon);
}

}  // namespace

TrayImageList loadTrayImages(HINSTANCE instance) {
    if (!instance) {
        instance = GetModuleHandleW(nullptr);
    }
    return {loadSmallIcon(instance, ZELVAR_ICON_TRAY_CROSS),
            loadSmallIcon(instance, ZELVAR_ICON_TRAY_EXCLAMATION)};
}

}  // namespace zelvar::win32::ui
