/*
 * Replaces the main window for schedule tests with public fields that a test sets beforehand and
 * reads afterwards. The getters return those fields, and the setters overwrite them. Only some
 * setters also write to the event log, so a sequence compared with the log holds the remaining
 * time, the hint, the mode changes and the timer, but not the other captions or the enabled
 * states.
 */
#pragma once

#include <string>

#include "core/schedule_window.h"
#include "tests/fakes/event_log.h"

namespace zelvar::fakes {

// The main window as the schedule sees it: plain fields for the controls, and
// the calls that matter for the order of a sequence written to the log.
class RecordingScheduleWindow : public core::ScheduleWindow {
public:
    explicit RecordingScheduleWindow(EventLog& log) : log_(log) {}

    bool Vyp1Checked() const override { return vyp1; }
    bool Vyp2Checked() const override { return vyp2; }
    // The four numbers come back just as the test set them, with no range check, so a test can
    // feed in values such as hour 25.
    int hodinaValue() const override { return hodina; }
    int MinutaValue() const override { return minuta; }
    int PoHodValue() const override { return poHod; }
    int PoMinValue() const override { return poMin; }
    bool ZvukChecked() const override { return zvuk; }
    bool EnterChecked() const override { return enter; }

    // Not logged: a test checks the last text in cas, and expected sequences need no entry for it.
    void setCasCaption(const std::string& text) override { cas = text; }
    void setOKolkoCaption(const std::string& text) override {
        okolko = text;
        log_.add("OKolko " + text);
    }
    std::string OKolkoCaption() const override { return okolko; }
    void setTrayHint(const std::string& text) override {
        hint = text;
        log_.add("hint " + text);
    }
    void setStavText(const std::string& text) override { stav = text; }

    void setButton1Enabled(bool enabled) override { button1Enabled = enabled; }
    void setButton3Enabled(bool enabled) override { button3Enabled = enabled; }
    void setLabel12Enabled(bool enabled) override { label12Enabled = enabled; }
    void setOKolkoEnabled(bool enabled) override { okolkoEnabled = enabled; }

    // This call and the two clicks below share modeControls, where the last one wins. The clicks
    // leave vyp1 and vyp2 alone, so a test picks the mode with the select methods, which in turn
    // neither log nor touch modeControls.
    void ZamkniVolby() override {
        modeControls = "locked";
        log_.add("ZamkniVolby");
    }
    void Vyp1Click() override {
        modeControls = "time of day";
        log_.add("Vyp1Click");
    }
    void Vyp2Click() override {
        modeControls = "uptime";
        log_.add("Vyp2Click");
    }
    void setTimerEnabled(bool enabled) override {
        timerEnabled = enabled;
        log_.add(enabled ? "timer on" : "timer off");
    }
    core::WindowHandle Handle() const override { return handle; }

    // Selects one mode, as the radio buttons do.
    void selectTimeOfDay() { vyp1 = true, vyp2 = false; }
    void selectUptime() { vyp1 = false, vyp2 = true; }

    bool vyp1 = true;
    bool vyp2 = false;
    int hodina = 0;
    int minuta = 0;
    int poHod = 0;
    int poMin = 0;
    bool zvuk = false;
    bool enter = false;

    std::string cas = "0h 0m 0s";
    std::string okolko = "0h 0m 0s";
    std::string hint = "Zelvar";
    std::string stav = "Neaktívne";
    bool button1Enabled = true;
    bool button3Enabled = true;
    bool label12Enabled = true;
    bool okolkoEnabled = true;
    // Stays "layout" until the first of the three mode calls, so a test can tell that none was
    // made.
    std::string modeControls = "layout";
    bool timerEnabled = true;
    core::WindowHandle handle = 0x1234;

private:
    EventLog& log_;
};

}  // namespace zelvar::fakes
