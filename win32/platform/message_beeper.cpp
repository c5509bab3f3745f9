#include "win32/platform/message_beeper.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32::platform {

void MessageBeeper::MessageBeep(std::uint32_t type) {
    // Without a sound there is nothing to tell the user.
    (void)::MessageBeep(type);
}

}  // namespace zelvar::win32::platform
