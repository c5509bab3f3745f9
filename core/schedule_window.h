#pragma once

#include <string>

#include "core/shell.h"

namespace zelvar::core {

// What the schedule reads from and writes to the main window. The window's
// controls are the schedule's variables: the mode, the targets and the options
// live nowhere else.
class ScheduleWindow {
public:
    virtual ~ScheduleWindow() = default;

    // The mode: radio button Vyp1 (time of day) or Vyp2 (uptime).
    virtual bool Vyp1Checked() const = 0;
    virtual bool Vyp2Checked() const = 0;

    // The targets, as the spin boxes hold them.
    virtual int hodinaValue() const = 0;  // 0-23
    virtual int MinutaValue() const = 0;  // 0-59
    virtual int PoHodValue() const = 0;   // 0-99
    virtual int PoMinValue() const = 0;   // 0-59

    // The options, read at the moment of the trigger.
    virtual bool ZvukChecked() const = 0;
    virtual bool EnterChecked() const = 0;

    // The texts of the uptime, of the remaining time and of the tray tooltip.
    virtual void setCasCaption(const std::string& text) = 0;
    virtual void setOKolkoCaption(const std::string& text) = 0;
    virtual std::string OKolkoCaption() const = 0;
    virtual void setTrayHint(const std::string& text) = 0;
    virtual void setStavText(const std::string& text) = 0;

    // The enabling of the activation controls.
    virtual void setButton1Enabled(bool enabled) = 0;
    virtual void setButton3Enabled(bool enabled) = 0;
    virtual void setLabel12Enabled(bool enabled) = 0;
    virtual void setOKolkoEnabled(bool enabled) = 0;

    // The enabling rules of the mode controls.
    virtual void ZamkniVolby() = 0;
    virtual void Vyp1Click() = 0;
    virtual void Vyp2Click() = 0;

    // The one-second timer that drives the tick; switching it on restarts
    // its period.
    virtual void setTimerEnabled(bool enabled) = 0;

    // The window's handle, the owner of the shutdown command.
    virtual WindowHandle Handle() const = 0;
};

}  // namespace zelvar::core
