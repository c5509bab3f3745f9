#pragma once

#include "core/beeper.h"

namespace zelvar::win32::platform {

// MessageBeep: the sound the system has for the given type.
class MessageBeeper : public core::Beeper {
public:
    void MessageBeep(std::uint32_t type) override;
};

}  // namespace zelvar::win32::platform
