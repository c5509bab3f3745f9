/*
 * Keeps one State per control of the layout, keyed by the control's name, and turns each change
 * into a log entry. Every access by name first looks the control up in the form, with a check of
 * its kind where that matters, so an unfit call throws before any state or log entry changes. The
 * set methods store first and then report through add, while the put and select methods stop after
 * storing, so neither the log nor afterChange sees them.
 */
#include "tests/fakes/recording_form_view.h"

#include <algorithm>
#include <stdexcept>

#include "form/lookup.h"
#include "form/maker_text.h"

namespace zelvar::fakes {

namespace {

const char* flag(bool on) {
    return on ? " 1" : " 0";
}

}  // namespace

// The layout is held by reference, not copied, so it must outlive the view. Setting up writes the
// fields directly and leaves the log empty.
RecordingFormView::RecordingFormView(EventLog& log, const form::Window& layout)
    : form(layout), log_(log) {
    const form::Point design = layout.designPosition.value_or(form::Point{});
    left = design.x;
    top = design.y;
    for (const form::Control& control : layout.controls) {
        State made;
        made.checked = control.checked;
        made.value = control.spin.value;
        made.text = form::TextOf(control.caption, form::MakerData{});
        made.timerOn = control.kind == form::Kind::Timer;
        // Later lookups dereference find without a check and rely on this entry existing for each
        // control. Were two controls to share a name, emplace would keep the first.
        states_.emplace(std::string(control.name), std::move(made));
    }
}

// An unknown name already fails inside ControlNamed; the kinds are compared only for a control
// that exists.
const form::Control& RecordingFormView::control(std::string_view name,
                                                std::initializer_list<form::Kind> kinds) const {
    const form::Control& found = form::ControlNamed(form, name);
    if (std::find(kinds.begin(), kinds.end(), found.kind) == kinds.end()) {
        throw std::logic_error(std::string(name) + " is no control of that kind");
    }
    return found;
}

// The reference points into the map, whose entries stay in place because nothing is erased.
RecordingFormView::State& RecordingFormView::state(std::string_view name, form::Kind kind) {
    (void)control(name, {kind});
    return states_.find(name)->second;
}

const RecordingFormView::State& RecordingFormView::state(std::string_view name,
                                                         form::Kind kind) const {
    (void)control(name, {kind});
    return states_.find(name)->second;
}

// Runs after the state is stored, so afterChange reads the new value. A callback that changes a
// control comes back in here, and its entry follows this one; it needs a condition that ends the
// recursion.
void RecordingFormView::add(std::string event) {
    log_.add(event);
    if (afterChange) {
        afterChange(event);
    }
}

bool RecordingFormView::checked(std::string_view name) const {
    (void)control(name, {form::Kind::CheckBox, form::Kind::RadioButton});
    return states_.find(name)->second.checked;
}

void RecordingFormView::setChecked(std::string_view name, bool on) {
    (void)control(name, {form::Kind::CheckBox, form::Kind::RadioButton});
    states_.find(name)->second.checked = on;
    add("check " + std::string(name) + flag(on));
}

int RecordingFormView::value(std::string_view name) const {
    return state(name, form::Kind::SpinEdit).value;
}

void RecordingFormView::setValue(std::string_view name, int given) {
    const form::Control& spin = control(name, {form::Kind::SpinEdit});
    // The stored value and the logged one can differ: with a maximum of 23, a given 25 is kept as
    // 23 and logged as 25.
    states_.find(name)->second.value = std::clamp(given, spin.spin.minimum, spin.spin.maximum);
    add("spin " + std::string(name) + " " + std::to_string(given));
}

// Each State holds its control's caption, but asking for a check box's text here still throws.
std::string RecordingFormView::text(std::string_view name) const {
    (void)control(name, {form::Kind::Label, form::Kind::ScrollingText});
    return states_.find(name)->second.text;
}

void RecordingFormView::setText(std::string_view name, const std::string& shown) {
    (void)control(name, {form::Kind::Label, form::Kind::ScrollingText});
    states_.find(name)->second.text = shown;
    add(std::string(name) + " " + shown);
}

void RecordingFormView::setEnabled(std::string_view name, bool on) {
    (void)form::ControlNamed(form, name);
    // Any kind of control is accepted, and only its own flag changes: disabling a parent leaves
    // its children's flags as they were.
    states_.find(name)->second.enabled = on;
    add("enable " + std::string(name) + flag(on));
}

bool RecordingFormView::enabled(std::string_view name) const {
    (void)form::ControlNamed(form, name);
    return states_.find(name)->second.enabled;
}

bool RecordingFormView::timerEnabled(std::string_view name) const {
    return state(name, form::Kind::Timer).timerOn;
}

void RecordingFormView::setTimerEnabled(std::string_view name, bool on) {
    // Logged even when the timer already was in that state, so repeated calls show up in the log.
    state(name, form::Kind::Timer).timerOn = on;
    add(std::string(name) + (on ? " on" : " off"));
}

void RecordingFormView::setTrayHint(const std::string& shown) {
    hint = shown;
    add("hint " + shown);
}

void RecordingFormView::setLeft(int value) {
    left = value;
    add("Left " + std::to_string(value));
}

void RecordingFormView::setTop(int value) {
    top = value;
    add("Top " + std::to_string(value));
}

void RecordingFormView::selectTimeOfDay() {
    putChecked("Vyp1", true);
    putChecked("Vyp2", false);
}

void RecordingFormView::selectUptime() {
    putChecked("Vyp1", false);
    putChecked("Vyp2", true);
}

void RecordingFormView::putChecked(std::string_view name, bool on) {
    (void)control(name, {form::Kind::CheckBox, form::Kind::RadioButton});
    states_.find(name)->second.checked = on;
}

void RecordingFormView::putValue(std::string_view name, int given) {
    const form::Control& spin = control(name, {form::Kind::SpinEdit});
    // Clamped as in setValue, so a test cannot set up a value the spin edit could not hold.
    states_.find(name)->second.value = std::clamp(given, spin.spin.minimum, spin.spin.maximum);
}

void RecordingFormView::putText(std::string_view name, const std::string& shown) {
    (void)control(name, {form::Kind::Label, form::Kind::ScrollingText});
    states_.find(name)->second.text = shown;
}

}  // namespace zelvar::fakes
