#include "qt/platform/display_servers.h"

#include <wayland-client-core.h>
#include <xcb/xcb.h>

#include <cstdlib>

namespace zelvar::platform {

bool x11DisplayAnswers() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

bool waylandDisplayAnswers() {
    if (std::getenv("WAYLAND_SOCKET") != nullptr) {
        return true;
    }
    // Without XDG_RUNTIME_DIR a socket name means nothing, and libwayland
    // would write its own complaint to stderr.
    const char* name = std::getenv("WAYLAND_DISPLAY");
    const bool absolute = name != nullptr && name[0] == '/';
    if (!absolute && std::getenv("XDG_RUNTIME_DIR") == nullptr) {
        return false;
    }
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        return false;
    }
    wl_display_disconnect(display);
    return true;
}

}  // namespace zelvar::platform
