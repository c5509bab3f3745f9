#pragma once

namespace zelvar::core {

// The enabling rules of the mode controls, which the schedule's activation
// and deactivation apply: each sets a fixed list of the main window's
// controls and does nothing else.
class ModeRules {
public:
    virtual ~ModeRules() = default;
    // An armed schedule: the mode and the targets are locked.
    virtual void ZamkniVolby() = 0;
    // The controls of the time-of-day and of the uptime mode.
    virtual void Vyp1Click() = 0;
    virtual void Vyp2Click() = 0;
};

}  // namespace zelvar::core
