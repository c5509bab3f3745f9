#pragma once

#include <functional>
#include <map>
#include <string>

#include "settings/settings_window.h"
#include "tests/fakes/event_log.h"

namespace zelvar::fakes {

// The main window as the settings store sees it: plain fields for the
// controls, in the state the layout gives them, and every change written to
// the log ("enable Label12 0", "spin hodina 25", "Button1Click", ...).
class RecordingSettingsWindow : public settings::SettingsWindow {
public:
    explicit RecordingSettingsWindow(EventLog& log);

    void selectVyp1() override;
    void selectVyp2() override;
    bool Vyp1Checked() const override { return vyp1; }
    bool Vyp2Checked() const override { return vyp2; }

    void setControlEnabled(settings::Control control, bool enabled) override;
    bool enabled(settings::Control control) const { return enabledControls.at(control); }

    // Clamps into the spin box's range, as the window does.
    void setSpinValue(settings::Spin spin, int value) override;
    int spinValue(settings::Spin spin) const override { return spins.at(spin); }

    void setOptionChecked(settings::Option option, bool checked) override;
    bool optionChecked(settings::Option option) const override { return options.at(option); }

    void setMinimized() override;

    int Left() const override { return left; }
    int Top() const override { return top; }
    void setLeft(int value) override;
    void setTop(int value) override;

    void setStavText(const std::string& text) override;
    void setAktivne(bool active) override;
    void Button1Click() override;

    static std::string name(settings::Control control);
    static const char* name(settings::Spin spin);
    static const char* name(settings::Option option);

    bool vyp1 = true;
    bool vyp2 = false;
    std::map<settings::Control, bool> enabledControls;
    std::map<settings::Spin, int> spins;
    std::map<settings::Option, bool> options;
    bool minimized = false;
    // The position of the window in its normal state.
    int left = 193;
    int top = 107;
    std::string stav = "Neaktívne";
    bool Aktivne = false;
    // What the activation does; by default it only records the call.
    std::function<void()> onButton1Click;

private:
    EventLog& log_;
};

}  // namespace zelvar::fakes
