/*
 * Splits seconds into hours, minutes and seconds by integer division.
 */
#include "core/format_cas.h"

namespace zelvar::core {

std::string FormatCas(std::uint32_t seconds) {
    const std::uint32_t h = seconds / 3600U;
    const std::uint32_t m = (seconds - 3600U * h) / 60U;
    // For 7325 this is 7325 - 7200 - 120 = 5.
    const std::uint32_t s = seconds - 3600U * h - 60U * m;
    return std::to_string(h) + "h " + std::to_string(m) + "m " + std::to_string(s) + "s";
}

}  // namespace zelvar::core
