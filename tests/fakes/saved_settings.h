#pragma once

#include <utility>

#include "tests/fakes/in_memory_registry.h"

namespace zelvar::fakes {

// The settings a user has after a first close: nothing armed, the time of
// day 22:30, the window at 100, 80.
inline void PlantSavedSettings(InMemoryRegistry& registry) {
    for (const auto& [name, value] : {std::pair{"Vyp", "1"},
                                      {"Hodina", "22"},
                                      {"Minuta", "30"},
                                      {"PoHod", "0"},
                                      {"PoMin", "0"},
                                      {"Zvuk", "0"},
                                      {"Tray", "0"},
                                      {"Enter", "0"},
                                      {"Aktivovat", "0"},
                                      {"X", "100"},
                                      {"Y", "80"}}) {
        registry.plantString(name, value);
    }
}

}  // namespace zelvar::fakes
