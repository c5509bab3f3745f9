#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "settings/settings_store.h"
#include "tests/fakes/event_log.h"
#include "tests/fakes/fake_desktop.h"
#include "tests/fakes/in_memory_registry.h"
#include "tests/fakes/recording_form_view.h"
#include "tests/fakes/recording_load_actions.h"

namespace zelvar::settings {

// The store between a recording window (its view and its controller's
// actions) and an in-memory registry that share one log, so that a test sees reads, writes and
// control changes in one order.
class SettingsStoreTest : public testing::Test {
protected:
    // Every value of a key saved by an earlier run.
    void plantCompleteKey() {
        for (const auto& [name, text] : {std::pair{"Vyp", "1"},
                                         {"Hodina", "0"},
                                         {"Minuta", "0"},
                                         {"PoHod", "0"},
                                         {"PoMin", "0"},
                                         {"Zvuk", "0"},
                                         {"Tray", "0"},
                                         {"Enter", "0"},
                                         {"Aktivovat", "0"},
                                         {"X", "100"},
                                         {"Y", "50"}}) {
            registry.plantString(name, text);
        }
    }

    // Runs an operation and gives the message of the error it ends with, or
    // the empty text when it ends normally. Either way the accessor is freed.
    template <typename Operation>
    std::string errorOf(Operation operation) {
        std::string message;
        try {
            operation();
        } catch (const std::exception& error) {
            message = error.what();
        }
        EXPECT_EQ(registry.liveAccessors, 0);
        return message;
    }
    std::string loadError() {
        return errorOf([this] { store.FormCreate(); });
    }
    std::string saveError() {
        return errorOf([this] { store.UlozNastavenia(); });
    }

    // The log's entries that start with one of the prefixes, in order.
    std::vector<std::string> logged(std::initializer_list<std::string> prefixes) const {
        std::vector<std::string> found;
        for (const std::string& event : log.events()) {
            for (const std::string& prefix : prefixes) {
                if (event.starts_with(prefix)) {
                    found.push_back(event);
                    break;
                }
            }
        }
        return found;
    }
    std::vector<std::string> writes() const { return logged({"WriteString "}); }
    std::vector<std::string> registryCalls() const {
        return logged({"Create", "RootKey", "OpenKey", "ValueExists", "ReadString", "WriteString",
                       "CloseKey", "Free"});
    }
    // The log from the entry `first` up to, not including, the entry `end`.
    std::vector<std::string> between(const std::string& first, const std::string& end) const {
        const auto& events = log.events();
        auto from = std::find(events.begin(), events.end(), first);
        auto to = std::find(from, events.end(), end);
        return {from, to};
    }

    fakes::EventLog log;
    // The main window's controls, which the form names; a name it lacks
    // fails the test.
    fakes::RecordingFormView window{log};
    fakes::RecordingLoadActions actions{log, window};
    fakes::FakeDesktop desktop;
    fakes::InMemoryRegistry registry{log};
    SettingsStore store{window, actions, desktop, registry};
};

}  // namespace zelvar::settings
