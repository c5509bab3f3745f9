#pragma once

#include "core/power_off.h"

namespace zelvar::platform {

// The power-off request to systemd-logind on the system bus: PowerOff with
// interactive = true, so that the user is asked for authorisation where the
// system's policy wants it. The bus is the one DBUS_SYSTEM_BUS_ADDRESS names
// (the system's own when unset); Qt connects to it at the first request, not
// at start-up. Needs a QCoreApplication.
class LogindPowerOff : public core::PowerOff {
public:
    // True once the request has reached the bus; false without a bus.
    bool requestPowerOff() override;
};

}  // namespace zelvar::platform
