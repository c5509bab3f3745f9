#include "win32/platform/tick_count_clock.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32::platform {

std::uint32_t TickCountClock::GetTickCount() {
    return ::GetTickCount();
}

core::LocalTimeOfDay TickCountClock::GetLocalTime() {
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    return {now.wHour, now.wMinute, now.wSecond, now.wMilliseconds};
}

}  // namespace zelvar::win32::platform
