#include "settings/settings_store.h"

#include <array>
#include <memory>
#include <string_view>
#include <utility>

#include "core/texts.h"
#include "form/enabling.h"
#include "settings/integer_text.h"
#include "settings/setting_names.h"

namespace zelvar::settings {
namespace {

// A first start puts the window near the middle of the desktop: about half the
// window's outer size up and to the left of the desktop's centre.
constexpr int kHalfWindowWidth = 227;
constexpr int kHalfWindowHeight = 157;

// Each stored time and the spin edit that holds it.
constexpr std::array kSpins{
    std::pair{names::kHodina, std::string_view("hodina")},
    std::pair{names::kMinuta, std::string_view("Minuta")},
    std::pair{names::kPoHod, std::string_view("PoHod")},
    std::pair{names::kPoMin, std::string_view("PoMin")},
};

// The options are stored under the names of their check boxes; the save
// writes them in this order, the load reads "Aktivovat" last.
constexpr std::array kSavedOptions{names::kAktivovat, names::kZvuk, names::kTray, names::kEnter};

std::unique_ptr<Registry> openKey(RegistryFactory& factory) {
    auto registry = factory.Create();
    registry->setRootKey(RootKey::HKEY_CURRENT_USER);
    // A key that can be neither opened nor created is not an error of its own:
    // every value then counts as missing and the first write reports it.
    registry->OpenKey(names::kKeyPath, true);
    return registry;
}

const char* flagText(bool ticked) {
    return ticked ? names::kTicked : names::kCleared;
}

}  // namespace

SettingsStore::SettingsStore(core::FormView& window, LoadActions& actions, const Desktop& desktop,
                             RegistryFactory& registry)
    : window_(window), actions_(actions), desktop_(desktop), registry_(registry) {}

void SettingsStore::FormCreate() {
    loading_ = true;
    // However the load ends, it has ended.
    struct Ended {
        bool& loading;
        ~Ended() { loading = false; }
    } ended{loading_};
    // On an error the accessor is freed on the way out as well.
    const auto registry = openKey(registry_);
    // The mode and the times must be in place before "Aktivovat" may activate
    // the schedule, which reads them.
    loadVyp(*registry);
    for (const auto& [name, spin] : kSpins) {
        loadSpin(*registry, name, spin);
    }
    loadOption(*registry, names::kZvuk);
    loadOption(*registry, names::kTray);
    loadOption(*registry, names::kEnter);
    loadAktivovat(*registry);
    const DesktopSize desktop = desktop_.desktopSize();
    window_.setLeft(loadPosition(*registry, names::kX, desktop.width, kHalfWindowWidth));
    window_.setTop(loadPosition(*registry, names::kY, desktop.height, kHalfWindowHeight));
    registry->CloseKey();
}

void SettingsStore::UlozNastavenia() {
    if (loading_) {
        saveAfterLoad_ = true;
        return;
    }
    const auto registry = openKey(registry_);
    // With neither mode selected the stored mode is kept.
    if (window_.checked("Vyp1")) {
        registry->WriteString(names::kVyp, names::kTimeOfDay);
    } else if (window_.checked("Vyp2")) {
        registry->WriteString(names::kVyp, names::kUptime);
    }
    for (const auto& [name, spin] : kSpins) {
        registry->WriteString(name, integerText(window_.value(spin)));
    }
    for (const char* option : kSavedOptions) {
        registry->WriteString(option, flagText(window_.checked(option)));
    }
    registry->WriteString(names::kX, integerText(window_.Left()));
    registry->WriteString(names::kY, integerText(window_.Top()));
    registry->CloseKey();
}

void SettingsStore::saveAfterLoad() {
    if (std::exchange(saveAfterLoad_, false)) {
        UlozNastavenia();
    }
}

void SettingsStore::loadVyp(Registry& registry) {
    if (!registry.ValueExists(names::kVyp)) {
        registry.WriteString(names::kVyp, names::kTimeOfDay);
        applyTimeOfDayMode();
        return;
    }
    const std::string mode = registry.ReadString(names::kVyp);
    if (mode == names::kTimeOfDay) {
        applyTimeOfDayMode();
    } else if (mode == names::kUptime) {
        applyUptimeMode();
    }
    // Any other text leaves the window as laid out.
}

void SettingsStore::loadSpin(Registry& registry, const char* name, std::string_view spin) {
    if (!registry.ValueExists(name)) {
        registry.WriteString(name, integerText(0));
        window_.setValue(spin, 0);
        return;
    }
    // The spin box clamps the number into its range.
    window_.setValue(spin, parseInteger(registry.ReadString(name)));
}

void SettingsStore::loadOption(Registry& registry, const char* name) {
    if (!registry.ValueExists(name)) {
        registry.WriteString(name, names::kCleared);
        window_.setChecked(name, false);
        return;
    }
    const std::string flag = registry.ReadString(name);
    if (flag == names::kTicked) {
        window_.setChecked(name, true);
        if (std::string_view(name) == names::kTray) {
            actions_.setMinimized();
        }
    } else if (flag == names::kCleared) {
        window_.setChecked(name, false);
    }
    // Any other text leaves the box as laid out.
}

void SettingsStore::loadAktivovat(Registry& registry) {
    if (!registry.ValueExists(names::kAktivovat)) {
        registry.WriteString(names::kAktivovat, names::kCleared);
        showInactive();
        return;
    }
    const std::string flag = registry.ReadString(names::kAktivovat);
    if (flag == names::kTicked) {
        window_.setChecked(names::kAktivovat, true);
        actions_.Button1Click();
    } else if (flag == names::kCleared) {
        showInactive();
        window_.setEnabled("Button1", true);
        window_.setEnabled("Button3", false);
    }
    // Any other text leaves the activation controls as laid out.
}

int SettingsStore::loadPosition(Registry& registry, const char* name, int desktopExtent,
                                int offset) {
    if (registry.ValueExists(name)) {
        // Taken as it is: a position off the screen stays there.
        return parseInteger(registry.ReadString(name));
    }
    // Integer division truncates toward zero, as the position rule wants.
    const int position = desktopExtent / 2 - offset;
    registry.WriteString(name, integerText(position));
    return position;
}

void SettingsStore::applyTimeOfDayMode() {
    actions_.select("Vyp1");
    setModeGroupsEnabled(form::EnablingRule::Vyp1Click, form::EnablingRule::Vyp2Click);
}

void SettingsStore::applyUptimeMode() {
    actions_.select("Vyp2");
    setModeGroupsEnabled(form::EnablingRule::Vyp2Click, form::EnablingRule::Vyp1Click);
}

void SettingsStore::setModeGroupsEnabled(form::EnablingRule mode, form::EnablingRule otherMode) {
    // The two modes' frames with what they hold: the controls that the two
    // modes' rules set apart. The mode choice itself, which both enable, is
    // left as it is.
    for (const form::Enabling& entry : form::EnablingOf(mode)) {
        if (form::EnablingIn(otherMode, entry.control) != entry.enabled) {
            window_.setEnabled(entry.control, entry.enabled);
        }
    }
}

void SettingsStore::showInactive() {
    actions_.setAktivne(false);
    window_.setText("Stav", core::texts::kNeaktivne);
    window_.setChecked(names::kAktivovat, false);
    window_.setEnabled("Label12", false);
    window_.setEnabled("OKolko", false);
}

}  // namespace zelvar::settings
