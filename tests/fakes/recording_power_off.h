#pragma once

#include "core/power_off.h"

namespace zelvar::fakes {

// The power-off request: counted, never sent; answers what the test chose.
class RecordingPowerOff : public core::PowerOff {
public:
    bool requestPowerOff() override {
        ++requests;
        return sent;
    }
    int requests = 0;
    bool sent = true;
};

}  // namespace zelvar::fakes
