#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "form/lookup.h"
#include "settings/load_actions.h"
#include "tests/fakes/event_log.h"
#include "tests/fakes/recording_form_view.h"

namespace zelvar::fakes {

// What the settings load asks of the main window's controller, recorded:
// "select Vyp2", then "Vyp2Click" when the button becomes selected (the
// group set on the view, unlogged), "Aktivne 0", "Button1Click",
// "minimized".
class RecordingLoadActions : public settings::LoadActions {
public:
    RecordingLoadActions(EventLog& log, RecordingFormView& view) : log_(log), view_(view) {}

    void select(std::string_view radio) override {
        log_.add("select " + std::string(radio));
        if (view_.checked(radio)) {
            return;
        }
        const form::Control& chosen = form::ControlNamed(view_.form, radio);
        for (const form::Control* other : form::ChildrenOf(view_.form, chosen.parent)) {
            if (other->kind == form::Kind::RadioButton) {
                view_.putChecked(other->name, other->name == radio);
            }
        }
        log_.add(std::string(radio) + "Click");
    }
    void setAktivne(bool active) override {
        Aktivne = active;
        log_.add(active ? "Aktivne 1" : "Aktivne 0");
    }
    void Button1Click() override {
        log_.add("Button1Click");
        if (onButton1Click) {
            onButton1Click();
        }
    }
    void setMinimized() override {
        minimized = true;
        log_.add("minimized");
    }

    bool Aktivne = false;
    bool minimized = false;
    // What the activation does; by default it only records the call.
    std::function<void()> onButton1Click;

private:
    EventLog& log_;
    RecordingFormView& view_;
};

}  // namespace zelvar::fakes
