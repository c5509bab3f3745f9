#pragma once

#include <string>

#include "core/mode_rules.h"
#include "tests/fakes/event_log.h"

namespace zelvar::fakes {

// The enabling rules of the mode controls, recorded: which configuration
// the last one left ("locked", "time of day", "uptime"; "layout" before any),
// and each call in the log.
class RecordingModeRules : public core::ModeRules {
public:
    explicit RecordingModeRules(EventLog& log) : log_(log) {}
    void ZamkniVolby() override { apply("locked", "ZamkniVolby"); }
    void Vyp1Click() override { apply("time of day", "Vyp1Click"); }
    void Vyp2Click() override { apply("uptime", "Vyp2Click"); }

    std::string modeControls = "layout";

private:
    void apply(const char* configuration, const char* rule) {
        modeControls = configuration;
        log_.add(rule);
    }
    EventLog& log_;
};

}  // namespace zelvar::fakes
