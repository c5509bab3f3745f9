#pragma once

#include "win32/platform/windows_api.h"

namespace zelvar::win32::platform {

// The message a second start of the session sends the running Zelvar's main
// window, found by its class: bring yourself to the front. The window
// answers kSecondStartAnswered once it has done so; any other window
// answers what it answers to a message it does not know, 0.
UINT SecondStartMessage();

inline constexpr LRESULT kSecondStartAnswered = 0x5A4C5652;  // "ZLVR"

}  // namespace zelvar::win32::platform
