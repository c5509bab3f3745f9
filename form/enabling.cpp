#include "form/enabling.h"

#include <array>

namespace zelvar::form {

namespace {

constexpr bool E = true;
constexpr bool D = false;

constexpr std::array kVyp1Click{
    Enabling{"Vyp1", E},      Enabling{"Vyp2", E},    Enabling{"Label5", E},
    Enabling{"GroupBox1", E}, Enabling{"Label1", E},  Enabling{"Label2", E},
    Enabling{"Label3", E},    Enabling{"hodina", E},  Enabling{"Minuta", E},
    Enabling{"GroupBox2", D}, Enabling{"Label11", D}, Enabling{"cas", D},
    Enabling{"Label6", D},    Enabling{"Label9", D},  Enabling{"Label10", D},
    Enabling{"Label7", D},    Enabling{"Label8", D},  Enabling{"PoHod", D},
    Enabling{"PoMin", D},
};

constexpr std::array kVyp2Click{
    Enabling{"Vyp1", E},      Enabling{"Vyp2", E},    Enabling{"Label5", E},
    Enabling{"GroupBox1", D}, Enabling{"Label1", D},  Enabling{"Label2", D},
    Enabling{"Label3", D},    Enabling{"hodina", D},  Enabling{"Minuta", D},
    Enabling{"GroupBox2", E}, Enabling{"Label11", E}, Enabling{"cas", E},
    Enabling{"Label6", E},    Enabling{"Label9", E},  Enabling{"Label10", E},
    Enabling{"Label7", E},    Enabling{"Label8", E},  Enabling{"PoHod", E},
    Enabling{"PoMin", E},
};

// The frames keep their state: the selected mode's stays enabled with
// everything in it greyed.
constexpr std::array kZamkniVolby{
    Enabling{"Vyp1", D},    Enabling{"Vyp2", D},   Enabling{"Label5", D}, Enabling{"Label1", D},
    Enabling{"Label2", D},  Enabling{"Label3", D}, Enabling{"hodina", D}, Enabling{"Minuta", D},
    Enabling{"Label11", D}, Enabling{"cas", D},    Enabling{"Label6", D}, Enabling{"Label9", D},
    Enabling{"Label10", D}, Enabling{"Label7", D}, Enabling{"Label8", D}, Enabling{"PoHod", D},
    Enabling{"PoMin", D},
};

}  // namespace

std::span<const Enabling> EnablingOf(EnablingRule rule) {
    switch (rule) {
        case EnablingRule::Vyp1Click:
            return kVyp1Click;
        case EnablingRule::Vyp2Click:
            return kVyp2Click;
        case EnablingRule::ZamkniVolby:
            return kZamkniVolby;
    }
    return {};
}

std::optional<bool> EnablingIn(EnablingRule rule, std::string_view control) {
    for (const Enabling& entry : EnablingOf(rule)) {
        if (entry.control == control) {
            return entry.enabled;
        }
    }
    return std::nullopt;
}

}  // namespace zelvar::form
