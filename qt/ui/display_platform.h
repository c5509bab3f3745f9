#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zelvar::ui {

// The display servers a DisplayPlatform may ask: whether the X server of
// DISPLAY and the Wayland compositor of WAYLAND_DISPLAY take a connection
// (qt/platform/display_servers.h has the real ones).
struct DisplayServers {
    std::function<bool()> x11Answers;
    std::function<bool()> waylandAnswers;
};

// A variable of the environment, or nothing when it is not set.
using Environment = std::function<std::optional<std::string>(const char* name)>;

// Where the program's windows go, chosen before the application object is
// made, since Qt chooses its platform plugin then and aborts the program
// when it cannot open a display.
//
// Unless QT_QPA_PLATFORM says otherwise, X11 comes first, also in a Wayland
// session where Xwayland is there: there the program is told where its
// window stands and when the window manager minimizes it, which minimize to
// the tray and the saved position need and which Wayland tells no program.
// Only where no X server answers does the program use Wayland itself.
// QT_QPA_PLATFORM, when set, is left to Qt as it is; only the displays it
// names are checked.
class DisplayPlatform {
public:
    // On the program's environment.
    DisplayPlatform(int argc, char** argv, DisplayServers servers);
    DisplayPlatform(int argc, char** argv, DisplayServers servers, const Environment& environment);
    DisplayPlatform(const DisplayPlatform&) = delete;
    DisplayPlatform& operator=(const DisplayPlatform&) = delete;

    // Whether a display can be opened; problem() says why not.
    bool found() const { return problem_.empty(); }
    const std::string& problem() const { return problem_; }
    // The platform plugin asked for: "xcb" or "wayland", or empty where it is
    // left to QT_QPA_PLATFORM.
    const std::string& platform() const { return platform_; }

    // Writes the problem to stderr in one line; the exit status for it.
    int reportNoDisplay() const;

    // The arguments for the application object: the program's, with
    // "-platform NAME" when a platform was chosen. Qt keeps referring to
    // them; they live as long as this.
    int& argc() { return argc_; }
    char** argv() { return pointers_.data(); }

private:
    void choose(const DisplayServers& servers, const Environment& environment);

    std::string program_;
    std::string platform_;
    std::string problem_;
    std::vector<std::string> arguments_;
    std::vector<char*> pointers_;
    int argc_ = 0;
};

// The exit status when no display can be opened.
inline constexpr int kNoDisplay = 1;

}  // namespace zelvar::ui
