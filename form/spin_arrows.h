#pragma once

#include <cstdint>

namespace zelvar::form {

// The timings of a spin edit's held arrow: it steps after kSpinFirstRepeatMs,
// then every kSpinRepeatMs (frontend/spin_edit_model.h).
inline constexpr int kSpinFirstRepeatMs = 400;
inline constexpr int kSpinRepeatMs = 100;

// The sound with which a spin edit refuses a key that would change its text
// while its editor is off: MessageBeep's default one (MB_OK, 0).
inline constexpr std::uint32_t kRefusedKeyBeep = 0;

}  // namespace zelvar::form
