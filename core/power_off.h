#pragma once

namespace zelvar::core {

// Asks the system to switch the computer off. The answer only tells whether
// the system took the request; what it then does is not awaited.
class PowerOff {
public:
    virtual ~PowerOff() = default;
    virtual bool requestPowerOff() = 0;
};

}  // namespace zelvar::core
