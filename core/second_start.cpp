#include "core/second_start.h"

namespace zelvar::core {

void AnswerSecondStart(SecondStartWindow& window) {
    if (window.startsMinimized()) {
        window.Obnovi1Click();
    } else {
        window.bringToFront();
    }
}

}  // namespace zelvar::core
