#pragma once

#include "form/window.h"

namespace zelvar::form {

// The confirmation before the power-off `Otazka` (`TOtazka`): "Vypína sa...",
// 297 x 124, with the countdown and Zrušiť.
const Window& Otazka();

}  // namespace zelvar::form
