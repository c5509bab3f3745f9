#include "win32/platform/second_start_message.h"

namespace zelvar::win32::platform {

UINT SecondStartMessage() {
    static const UINT message = RegisterWindowMessageW(L"Zelvar.SecondStart.Restore");
    return message;
}

}  // namespace zelvar::win32::platform
