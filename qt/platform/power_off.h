#pragma once

namespace zelvar::platform {

// Asks the system to switch the computer off. The answer only tells whether
// the request left the program; what the system then does is not awaited.
class PowerOff {
public:
    virtual ~PowerOff() = default;
    virtual bool requestPowerOff() = 0;
};

}  // namespace zelvar::platform
