#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "settings/registry.h"
#include "settings/registry_value.h"
#include "tests/fakes/event_log.h"

namespace zelvar::fakes {

// Orders value names without regard to case, as the registry matches them.
struct CaseInsensitiveLess {
    bool operator()(const std::string& a, const std::string& b) const;
};

// The program's registry key in memory, with typed values so that a test can
// plant a value of any type. Every accessor it makes writes its calls to the
// log ("ValueExists Vyp", "WriteString Vyp 1", "Free", ...), so that a test
// can compare the order of reads and writes with one list.
class InMemoryRegistry : public settings::RegistryFactory {
public:
    explicit InMemoryRegistry(EventLog& log) : log_(log) {}

    std::unique_ptr<settings::Registry> Create() override;

    void plantString(const std::string& name, const std::string& text);
    void plant(const std::string& name, settings::RegistryValue value);
    void remove(const std::string& name) { values_.erase(name); }
    // The stored value, or nothing when it is missing.
    std::optional<settings::RegistryValue> value(const std::string& name) const;
    // A stored string's text; the test fails when it is missing or not a string.
    std::string text(const std::string& name) const;
    std::size_t valueCount() const { return values_.size(); }

    // Whether the key exists, and whether opening it may create it.
    bool keyExists = false;
    bool keyCanBeCreated = true;
    // Values whose writes the registry refuses.
    std::set<std::string> refusedWrites;
    // Accessors made and not freed yet.
    int liveAccessors = 0;

private:
    friend class InMemoryAccessor;
    EventLog& log_;
    std::map<std::string, settings::RegistryValue, CaseInsensitiveLess> values_;
};

}  // namespace zelvar::fakes
