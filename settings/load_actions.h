#pragma once

#include <string_view>

namespace zelvar::settings {

// What the settings load does to the main window beyond setting its
// controls: it selects the saved mode as a click would, arms or disarms the
// schedule, and may ask for a start in the tray. The main window's
// controller carries them out.
class LoadActions {
public:
    virtual ~LoadActions() = default;

    // Selects a radio button of the mode (`Vyp1`, `Vyp2`) as a click does:
    // its handler runs when it goes from not selected to selected.
    virtual void select(std::string_view radio) = 0;
    // The schedule's armed flag.
    virtual void setAktivne(bool active) = 0;
    // The activation, exactly as the button "Aktivovať" runs it.
    virtual void Button1Click() = 0;
    // The window starts minimized (in the tray) when it is first shown.
    virtual void setMinimized() = 0;
};

}  // namespace zelvar::settings
