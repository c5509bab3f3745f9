/*
 * Holds the window's state in plain fields and in maps keyed by control, spin and option, which
 * the constructor fills before anything is logged. The setters store what they are given and log
 * it even when nothing changes. The two select methods differ: they log the request first, then
 * switch the pair and log a click only if the button was not yet selected.
 */
#include "tests/fakes/recording_settings_window.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace zelvar::fakes {

using settings::Control;
using settings::Option;
using settings::Spin;

namespace {

// The controls that start out enabled. Since enabled() reads with at(), asking about a control
// that is neither listed here nor set before throws std::out_of_range.
constexpr Control kControls[] = {
    Control::GroupBox1, Control::Label1,    Control::Label2,  Control::Label3,  Control::hodina,
    Control::Minuta,    Control::GroupBox2, Control::Label6,  Control::Label7,  Control::Label8,
    Control::Label9,    Control::Label10,   Control::Label11, Control::cas,     Control::PoHod,
    Control::PoMin,     Control::Label12,   Control::OKolko,  Control::Button1, Control::Button3,
};

// The inclusive range of each spin box.
std::pair<int, int> range(Spin spin) {
    switch (spin) {
        case Spin::hodina:
            return {0, 23};
        case Spin::PoHod:
            return {0, 99};
        case Spin::Minuta:
        case Spin::PoMin:
            break;
    }
    // Reached by the two minute spins, which break out of the switch.
    return {0, 59};
}

}  // namespace

RecordingSettingsWindow::RecordingSettingsWindow(EventLog& log) : log_(log) {
    for (Control control : kControls) {
        enabledControls[control] = true;
    }
    for (Spin spin : {Spin::hodina, Spin::Minuta, Spin::PoHod, Spin::PoMin}) {
        spins[spin] = 0;
    }
    for (Option option : {Option::Zvuk, Option::Tray, Option::Enter, Option::Aktivovat}) {
        options[option] = false;
    }
}

void RecordingSettingsWindow::selectVyp1() {
    log_.add("select Vyp1");
    // With vyp1 selected at first, selectVyp1 logs just "select Vyp1", while selectVyp2 logs
    // "select Vyp2" and then "Vyp2Click".
    if (!vyp1) {
        vyp1 = true;
        vyp2 = false;
        log_.add("Vyp1Click");
    }
}

void RecordingSettingsWindow::selectVyp2() {
    log_.add("select Vyp2");
    if (!vyp2) {
        vyp2 = true;
        vyp1 = false;
        log_.add("Vyp2Click");
    }
}

void RecordingSettingsWindow::setControlEnabled(Control control, bool enabled) {
    enabledControls[control] = enabled;
    log_.add(std::string("enable ") + name(control) + (enabled ? " 1" : " 0"));
}

void RecordingSettingsWindow::setSpinValue(Spin spin, int value) {
    const auto [low, high] = range(spin);
    // For hodina, 25 is stored as 23 and -1 as 0, yet the log shows the number as given, so a test
    // can see both.
    spins[spin] = std::clamp(value, low, high);
    log_.add(std::string("spin ") + name(spin) + " " + std::to_string(value));
}

void RecordingSettingsWindow::setOptionChecked(Option option, bool checked) {
    options[option] = checked;
    log_.add(std::string("check ") + name(option) + (checked ? " 1" : " 0"));
}

void RecordingSettingsWindow::setMinimized() {
    minimized = true;
    log_.add("minimized");
}

void RecordingSettingsWindow::setLeft(int value) {
    left = value;
    log_.add("Left " + std::to_string(value));
}

void RecordingSettingsWindow::setTop(int value) {
    top = value;
    log_.add("Top " + std::to_string(value));
}

void RecordingSettingsWindow::setStavText(const std::string& text) {
    stav = text;
    log_.add("Stav " + text);
}

void RecordingSettingsWindow::setAktivne(bool active) {
    Aktivne = active;
    log_.add(active ? "Aktivne 1" : "Aktivne 0");
}

void RecordingSettingsWindow::Button1Click() {
    // Logged before the callback, so whatever the activation logs comes after this entry. The
    // check matters because calling an empty std::function throws.
    log_.add("Button1Click");
    if (onButton1Click) {
        onButton1Click();
    }
}

std::string RecordingSettingsWindow::name(Control control) {
    return std::string(control.name());
}

const char* RecordingSettingsWindow::name(Spin spin) {
    // Indexed by the enumerator's value, so the order must match the declaration of Spin, counted
    // from 0; a new enumerator needs its name here, or the index runs past the end.
    constexpr const char* kNames[] = {"hodina", "Minuta", "PoHod", "PoMin"};
    return kNames[static_cast<std::size_t>(spin)];
}

const char* RecordingSettingsWindow::name(Option option) {
    // Bound to the order of Option in the same way; swapping two entries would log one option's
    // changes under the other's name.
    constexpr const char* kNames[] = {"Zvuk", "Tray", "Enter", "Aktivovat"};
    return kNames[static_cast<std::size_t>(option)];
}

}  // namespace zelvar::fakes
