#pragma once

#include "core/beeper.h"

namespace zelvar::platform {

// The desktop's bell. There is only one sound, so the type is not looked at.
// Needs a QApplication.
class DesktopBeeper : public core::Beeper {
public:
    void MessageBeep(std::uint32_t type) override;
};

}  // namespace zelvar::platform
