#pragma once

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zelvar::frontend {

// A handler of a window's controller by the name its form wires events to
// (form/events.h, form/tray_icon_form.h).
template <typename Controller>
struct NamedHandler {
    std::string_view name;
    void (Controller::*run)();
};

// Runs the handler of that name. A name the controller has no handler of is
// a fault of the program: std::logic_error.
template <typename Controller>
void RunNamed(Controller& controller, std::span<const NamedHandler<Controller>> handlers,
              std::string_view name) {
    const auto found = std::find_if(
        handlers.begin(), handlers.end(),
        [name](const NamedHandler<Controller>& handler) { return handler.name == name; });
    if (found == handlers.end()) {
        throw std::logic_error("no handler " + std::string(name));
    }
    (controller.*found->run)();
}

}  // namespace zelvar::frontend
