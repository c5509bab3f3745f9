#pragma once

namespace zelvar::win32::platform {

// Asks Windows to switch the computer off. The answer only tells whether
// Windows took the request; the shutdown itself happens after the call.
class PowerOff {
public:
    virtual ~PowerOff() = default;
    virtual bool requestPowerOff() = 0;
};

}  // namespace zelvar::win32::platform
