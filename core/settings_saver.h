#pragma once

namespace zelvar::core {

// Writes every setting from the window's controls to the user's settings.
class SettingsSaver {
public:
    virtual ~SettingsSaver() = default;
    // May throw; the caller lets the error pass on.
    virtual void UlozNastavenia() = 0;
};

}  // namespace zelvar::core
