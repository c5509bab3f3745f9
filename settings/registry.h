#pragma once

#include <memory>
#include <string>

namespace zelvar::settings {

enum class RootKey { HKEY_CURRENT_USER };

// One accessor of the registry: a root, at most one open key, and the values of
// that key. Destroying the accessor releases it and whatever key it has open.
// Every failing operation throws ERegistryException.
class Registry {
public:
    virtual ~Registry() = default;

    virtual void setRootKey(RootKey root) = 0;
    // Opens the key at the path and makes it the current key; a leading
    // backslash starts the path at the root. With canCreate a missing key is
    // created. Answers whether the key is open now.
    virtual bool OpenKey(const std::string& path, bool canCreate) = 0;
    // Whether the current key holds a value of that name, of any type.
    virtual bool ValueExists(const std::string& name) = 0;
    // The value's text, by the rule of readStringData (registry_value.h).
    virtual std::string ReadString(const std::string& name) = 0;
    // Creates or replaces the value as a string.
    virtual void WriteString(const std::string& name, const std::string& text) = 0;
    virtual void CloseKey() = 0;
};

// Makes accessors: every load and every save works on one of its own, so that
// a nested event loop inside one of them cannot disturb the other.
class RegistryFactory {
public:
    virtual ~RegistryFactory() = default;
    // A new accessor whose root is HKEY_CURRENT_USER, with no key open.
    virtual std::unique_ptr<Registry> Create() = 0;
};

}  // namespace zelvar::settings
