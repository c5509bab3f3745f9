/*
 * Keeps registry values in a map and hands out accessors that work on it, so that settings code
 * can run against memory. A caller gets an accessor from Create(), opens the key, reads or writes,
 * closes it and frees the accessor, and every one of these calls lands in the shared event log.
 * All accessors of a store see the same values, while being open belongs to the single accessor.
 * Planting and looking up values from a test goes straight to the map and logs nothing.
 */
#include "tests/fakes/in_memory_registry.h"

#include <algorithm>
#include <cctype>

#include <gtest/gtest.h>

#include "settings/registry_exception.h"

namespace zelvar::fakes {
namespace {

char lower(char c) {
    // std::tolower is undefined for negative arguments other than EOF, and a plain char above 127
    // may be negative, hence the step through unsigned char.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

}  // namespace

bool CaseInsensitiveLess::operator()(const std::string& a, const std::string& b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return lower(x) < lower(y); });
}

class InMemoryAccessor : public settings::Registry {
public:
    explicit InMemoryAccessor(InMemoryRegistry& store) : store_(store) {
        ++store_.liveAccessors;
        store_.log_.add("Create");
    }
    ~InMemoryAccessor() override {
        --store_.liveAccessors;
        store_.log_.add("Free");
    }

    void setRootKey(settings::RootKey) override { store_.log_.add("RootKey HKEY_CURRENT_USER"); }

    // The path is logged but not compared, so any path opens the one key of the store. When the
    // key is missing, it takes both canCreate and keyCanBeCreated to succeed; otherwise the
    // accessor stays closed and its later reads and writes throw.
    bool OpenKey(const std::string& path, bool canCreate) override {
        store_.log_.add("OpenKey " + path + (canCreate ? " create" : ""));
        if (!store_.keyExists && canCreate && store_.keyCanBeCreated) {
            store_.keyExists = true;
        }
        open_ = store_.keyExists;
        return open_;
    }

    bool ValueExists(const std::string& name) override {
        store_.log_.add("ValueExists " + name);
        return open_ && store_.values_.contains(name);
    }

    std::string ReadString(const std::string& name) override {
        store_.log_.add("ReadString " + name);
        const auto found = store_.values_.find(name);
        if (!open_ || found == store_.values_.end()) {
            throw settings::ERegistryException::failedToGetData(name);
        }
        return settings::readStringData(found->second, name);
    }

    void WriteString(const std::string& name, const std::string& text) override {
        // Logged before the check, so a refused write shows in the log as well. refusedWrites
        // matches the exact spelling, unlike values_.
        store_.log_.add("WriteString " + name + " " + text);
        if (!open_ || store_.refusedWrites.contains(name)) {
            throw settings::ERegistryException::failedToSetData(name);
        }
        // A replaced value keeps the spelling it was created with.
        store_.values_[name] = settings::stringValue(text);
    }

    void CloseKey() override {
        store_.log_.add("CloseKey");
        open_ = false;
    }

private:
    InMemoryRegistry& store_;
    bool open_ = false;
};

std::unique_ptr<settings::Registry> InMemoryRegistry::Create() {
    return std::make_unique<InMemoryAccessor>(*this);
}

void InMemoryRegistry::plantString(const std::string& name, const std::string& text) {
    plant(name, settings::stringValue(text));
}

void InMemoryRegistry::plant(const std::string& name, settings::RegistryValue value) {
    // A planted value implies its key; without this, OpenKey without canCreate would fail and the
    // value could not be read.
    keyExists = true;
    values_[name] = std::move(value);
}

std::optional<settings::RegistryValue> InMemoryRegistry::value(const std::string& name) const {
    const auto found = values_.find(name);
    if (found == values_.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::string InMemoryRegistry::text(const std::string& name) const {
    const auto stored = value(name);
    if (!stored || stored->type != settings::REG_SZ) {
        // ADD_FAILURE marks the test as failed but lets it run on, so an empty text is returned.
        ADD_FAILURE() << "no string value " << name;
        return {};
    }
    return settings::readStringData(*stored, name);
}

}  // namespace zelvar::fakes
