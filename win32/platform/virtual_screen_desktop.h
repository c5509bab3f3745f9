#pragma once

#include "settings/desktop.h"

namespace zelvar::win32::platform {

// The desktop the first window position is worked out from: the virtual
// screen, which holds every monitor (SM_CXVIRTUALSCREEN, SM_CYVIRTUALSCREEN),
// or the primary screen where the system knows of no virtual screen.
class VirtualScreenDesktop : public settings::Desktop {
public:
    settings::DesktopSize desktopSize() const override;
};

}  // namespace zelvar::win32::platform
