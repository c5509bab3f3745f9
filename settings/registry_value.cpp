#include "settings/registry_value.h"

#include "settings/registry_exception.h"

namespace zelvar::settings {

RegistryValue stringValue(const std::string& text) {
    // The registry keeps the text as a C string: it ends at its first NUL.
    return {REG_SZ, std::string(text.c_str()) + '\0'};
}

std::string readStringData(const RegistryValue& value, const std::string& name) {
    if (value.data.empty()) {
        return {};
    }
    if (value.type != REG_SZ && value.type != REG_EXPAND_SZ) {
        throw ERegistryException::invalidDataType(name);
    }
    return value.data.substr(0, value.data.find('\0'));
}

}  // namespace zelvar::settings
