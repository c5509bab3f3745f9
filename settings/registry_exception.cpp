/*
 * Builds the registry errors, each putting the value's name in single quotes after a fixed
 * wording; the exception is returned, so throwing it is left to the caller.
 */
#include "settings/registry_exception.h"

namespace zelvar::settings {

ERegistryException ERegistryException::invalidDataType(const std::string& name) {
    return ERegistryException("Invalid data type for '" + name + "'");
}

ERegistryException ERegistryException::failedToGetData(const std::string& name) {
    return ERegistryException("Failed to get data for '" + name + "'");
}

ERegistryException ERegistryException::failedToSetData(const std::string& name) {
    return ERegistryException("Failed to set data for '" + name + "'");
}

}  // namespace zelvar::settings
