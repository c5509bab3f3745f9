#pragma once

#include <memory>

#include "settings/registry.h"

namespace zelvar::win32::platform {

// The registry under HKEY_CURRENT_USER. Each accessor holds at most one open
// key, opened or created with full access (KEY_ALL_ACCESS) and closed by
// CloseKey, by the next OpenKey or when the accessor goes, also when an
// operation failed. Names and texts go to the registry as UTF-16 through the
// W functions; strings are written as REG_SZ with their terminating NUL.
class CurrentUserRegistry : public settings::RegistryFactory {
public:
    std::unique_ptr<settings::Registry> Create() override;
};

}  // namespace zelvar::win32::platform
