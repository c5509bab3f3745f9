#include "qt/ui/display_platform.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <utility>

namespace zelvar::ui {

namespace {

std::optional<std::string> processEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::nullopt : std::optional<std::string>(value);
}

bool isSet(const std::optional<std::string>& value) {
    return value.has_value() && !value->empty();
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) {
        if (!part.empty()) {
            parts.push_back(part);
        }
    }
    return parts;
}

// "DISPLAY=:9, WAYLAND_DISPLAY=wayland-1", of those that are set.
std::string displaysNamed(const Environment& environment) {
    std::string named;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (const auto value = environment(name); isSet(value)) {
            named += (named.empty() ? "" : ", ") + std::string(name) + "=" + *value;
        }
    }
    return named;
}

}  // namespace

DisplayPlatform::DisplayPlatform(int argc, char** argv, DisplayServers servers)
    : DisplayPlatform(argc, argv, std::move(servers), processEnvironment) {}

DisplayPlatform::DisplayPlatform(int argc, char** argv, DisplayServers servers,
                                 const Environment& environment) {
    for (int i = 0; i < argc; ++i) {
        arguments_.emplace_back(argv[i]);
    }
    const std::string invoked = arguments_.empty() ? std::string() : arguments_.front();
    program_ = invoked.substr(invoked.find_last_of('/') + 1);
    if (program_.empty()) {
        program_ = "zelvar";
    }
    choose(servers, environment);
    if (!platform_.empty()) {
        arguments_.insert(arguments_.begin() + (arguments_.empty() ? 0 : 1),
                          {"-platform", platform_});
    }
    for (std::string& argument : arguments_) {
        pointers_.push_back(argument.data());
    }
    argc_ = static_cast<int>(arguments_.size());
    pointers_.push_back(nullptr);
}

void DisplayPlatform::choose(const DisplayServers& servers, const Environment& environment) {
    if (const auto asked = environment("QT_QPA_PLATFORM"); isSet(asked)) {
        // Qt tries the platforms of the list in turn.
        for (const std::string& entry : split(*asked, ';')) {
            const std::string name = entry.substr(0, entry.find(':'));
            const bool x11 = name == "xcb";
            const bool wayland = name.rfind("wayland", 0) == 0;
            // Other platforms (offscreen, vnc, eglfs...) need no display
            // server of these two: Qt answers for them.
            if ((!x11 && !wayland) || (x11 && servers.x11Answers()) ||
                (wayland && servers.waylandAnswers())) {
                return;
            }
        }
        problem_ = "cannot open a display for QT_QPA_PLATFORM=" + *asked;
        if (const std::string named = displaysNamed(environment); !named.empty()) {
            problem_ += " (" + named + ")";
        }
        return;
    }

    if (isSet(environment("DISPLAY")) && servers.x11Answers()) {
        platform_ = "xcb";
        return;
    }
    // As Qt does, a Wayland session may also be known by its type alone;
    // the compositor is then at wayland-0.
    const bool waylandSession = isSet(environment("WAYLAND_DISPLAY")) ||
                                isSet(environment("WAYLAND_SOCKET")) ||
                                environment("XDG_SESSION_TYPE") == "wayland";
    if (waylandSession && servers.waylandAnswers()) {
        platform_ = "wayland";
        return;
    }
    const std::string named = displaysNamed(environment);
    problem_ = named.empty() ? "no display to open: neither DISPLAY nor WAYLAND_DISPLAY is set"
                             : "cannot open the display (" + named + ")";
}

int DisplayPlatform::reportNoDisplay() const {
    std::fprintf(stderr, "%s: %s\n", program_.c_str(), problem_.c_str());
    return kNoDisplay;
}

}  // namespace zelvar::ui
