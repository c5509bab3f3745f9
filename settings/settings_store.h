#pragma once

#include <string>
#include <string_view>

#include "core/form_view.h"
#include "core/settings_saver.h"
#include "form/enabling.h"
#include "settings/desktop.h"
#include "settings/load_actions.h"
#include "settings/registry.h"

namespace zelvar::settings {

// Moves the eleven settings between the main window's controls and the
// registry key. It keeps no settings between its calls: the controls are the
// settings, and every call opens an accessor of its own and frees it at the end.
//
// Both operations stop at the first value that fails and throw its error
// (ERegistryException or EConvertError); the values after it are neither read
// nor written, and what was applied before stays applied.
class SettingsStore : public core::SettingsSaver {
public:
    // The window's controls hold the settings; actions select the mode, arm
    // the schedule and start the window in the tray.
    SettingsStore(core::FormView& window, LoadActions& actions, const Desktop& desktop,
                  RegistryFactory& registry);

    // The load, run once while the main window is created: reads every value,
    // writes the first-run default of each missing one at the moment it is
    // found missing, and applies it to the window. May select the uptime mode,
    // start the window minimized and activate the schedule.
    void FormCreate();

    // Whether the load runs. It can wait in a box of its own (the refusal of
    // an activation at start), whose event loop runs the tray's commands.
    bool loading() const { return loading_; }

    // The save: writes every value from the window's controls. Asked for
    // while the load runs, it waits: until the load has read them, the
    // controls hold the layout's state in place of the values still to come,
    // and the save would write that over them. saveAfterLoad() makes it.
    void UlozNastavenia() override;

    // Makes the save that was asked for while the load ran, if there was one.
    void saveAfterLoad();

private:
    void loadVyp(Registry& registry);
    void loadSpin(Registry& registry, const char* name, std::string_view spin);
    void loadOption(Registry& registry, const char* name);
    void loadAktivovat(Registry& registry);
    // Reads a stored position, or writes and returns the default one.
    int loadPosition(Registry& registry, const char* name, int desktopExtent, int offset);

    void applyTimeOfDayMode();
    void applyUptimeMode();
    void setModeGroupsEnabled(form::EnablingRule mode, form::EnablingRule otherMode);
    void showInactive();

    core::FormView& window_;
    LoadActions& actions_;
    const Desktop& desktop_;
    RegistryFactory& registry_;
    bool loading_ = false;
    bool saveAfterLoad_ = false;
};

}  // namespace zelvar::settings
