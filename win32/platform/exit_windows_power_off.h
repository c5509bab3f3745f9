#pragma once

#include "core/power_off.h"

namespace zelvar::win32::platform {

// The power-off through ExitWindowsEx: the process enables its shutdown
// privilege (SE_SHUTDOWN_NAME) and asks for EWX_POWEROFF with a planned
// shutdown reason. Without EWX_FORCE, so that a program with unsaved work can
// still hold the shutdown and ask its user, as Windows lets it.
class ExitWindowsPowerOff : public core::PowerOff {
public:
    // False when the privilege could not be had or Windows refused.
    bool requestPowerOff() override;
};

}  // namespace zelvar::win32::platform
