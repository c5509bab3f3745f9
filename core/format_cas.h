#pragma once

#include <cstdint>
#include <string>

namespace zelvar::core {

// A count of seconds as "<h>h <m>m <s>s", hours not reduced to days:
// 3723 gives "1h 2m 3s", 90000 gives "25h 0m 0s".
std::string FormatCas(std::uint32_t seconds);

}  // namespace zelvar::core
