#pragma once

#include "settings/desktop.h"

namespace zelvar::fakes {

// A desktop of a size set by the test.
class FakeDesktop : public settings::Desktop {
public:
    settings::DesktopSize desktopSize() const override { return size; }

    settings::DesktopSize size{1024, 768};
};

}  // namespace zelvar::fakes
