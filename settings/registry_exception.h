#pragma once

#include <stdexcept>
#include <string>

namespace zelvar::settings {

// A registry operation that failed; the message names the value.
class ERegistryException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    static ERegistryException invalidDataType(const std::string& name);
    static ERegistryException failedToGetData(const std::string& name);
    static ERegistryException failedToSetData(const std::string& name);
};

}  // namespace zelvar::settings
