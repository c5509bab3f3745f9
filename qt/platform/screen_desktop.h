#pragma once

#include <QList>
#include <QRect>

#include "settings/desktop.h"

namespace zelvar::platform {

// The size of the rectangle that holds every one of the given screens, gaps
// between them included; 0 × 0 for none.
settings::DesktopSize boundingSize(const QList<QRect>& screens);

// The whole desktop over all screens, in the same device-independent pixels
// as window positions. Needs a QGuiApplication.
class ScreenDesktop : public settings::Desktop {
public:
    settings::DesktopSize desktopSize() const override;
};

}  // namespace zelvar::platform
