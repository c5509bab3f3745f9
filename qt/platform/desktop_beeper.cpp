/*
 * Passes each beep request to Qt, which sounds the desktop's bell.
 */
#include "qt/platform/desktop_beeper.h"

#include <QApplication>

namespace zelvar::platform {

void DesktopBeeper::MessageBeep(std::uint32_t /*type*/) {
    QApplication::beep();
}

}  // namespace zelvar::platform
