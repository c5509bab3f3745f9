// The choice of the display before the application object is made: X11 first
// (Xwayland too), Wayland only where no X server answers, QT_QPA_PLATFORM
// left as it is, and a one-line reason where no display can be opened. The
// environment and the display servers are the test's.
#include "qt/ui/display_platform.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace zelvar::ui {
namespace {

// A desktop session made up for one test: its variables, which display servers would answer, and
// in "asked" the servers that were really tried, in order. The functions it gives out point back
// at it, so it must stay in place as long as they can be called.
struct Desktop {
    std::map<std::string, std::string> environment;
    bool x11 = false;
    bool wayland = false;
    std::vector<std::string> asked;

    DisplayServers servers() {
        return {[this] {
                    asked.emplace_back("x11");
                    return x11;
                },
                [this] {
                    asked.emplace_back("wayland");
                    return wayland;
                }};
    }

    // A variable that is missing gives nullopt, one that is set but empty gives an empty string.
    // The two stay apart here, so it is the code under test that has to treat DISPLAY="" as not
    // set.
    Environment variables() const {
        return [this](const char* name) -> std::optional<std::string> {
            const auto found = environment.find(name);
            return found == environment.end() ? std::nullopt
                                              : std::optional<std::string>(found->second);
        };
    }
};

// Reads the arguments as Qt will, by count, and checks that a null pointer follows the last one,
// as it does in main's own argv.
std::vector<std::string> argumentsOf(DisplayPlatform& display) {
    std::vector<std::string> arguments;
    for (int i = 0; i < display.argc(); ++i) {
        arguments.emplace_back(display.argv()[i]);
    }
    EXPECT_EQ(display.argv()[display.argc()], nullptr);
    return arguments;
}

TEST(DisplayPlatform, ChoosesX11WhereAnXServerAnswersAndWaylandOnlyWhereNone) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> environment;
        bool x11;
        bool wayland;
        const char* platform;
    };
    // Where both servers would answer, X11 wins. The third row has the same variables as the
    // second and differs only in Xwayland's silence, so a set DISPLAY alone does not decide. The
    // last row has no WAYLAND_DISPLAY: the session type is enough for Wayland to be tried.
    const Case cases[] = {
        {"X11 session", {{"DISPLAY", ":0"}}, true, false, "xcb"},
        {"Wayland session with Xwayland",
         {{"DISPLAY", ":1"}, {"WAYLAND_DISPLAY", "wayland-0"}},
         true,
         true,
         "xcb"},
        {"Wayland session whose Xwayland does not answer",
         {{"DISPLAY", ":1"}, {"WAYLAND_DISPLAY", "wayland-0"}},
         false,
         true,
         "wayland"},
        {"Wayland session without Xwayland",
         {{"WAYLAND_DISPLAY", "wayland-0"}},
         false,
         true,
         "wayland"},
        {"a Wayland session known by its type",
         {{"XDG_SESSION_TYPE", "wayland"}},
         false,
         true,
         "wayland"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Desktop desktop{c.environment, c.x11, c.wayland, {}};
        // An array and not a literal, because argv holds pointers to characters that may be
        // written.
        char name[] = "zelvar";
        char* argv[] = {name, nullptr};
        DisplayPlatform display(1, argv, desktop.servers(), desktop.variables());
        EXPECT_TRUE(display.found()) << display.problem();
        EXPECT_EQ(display.platform(), c.platform);
        EXPECT_EQ(argumentsOf(display),
                  (std::vector<std::string>{"zelvar", "-platform", c.platform}));
    }
}

TEST(DisplayPlatform, LeavesQtQpaPlatformAsItIsWhereItsDisplayAnswers) {
    struct Case {
        const char* asked;
        bool x11;
        bool wayland;
    };
    // DISPLAY is set in every row and WAYLAND_DISPLAY in none, so "wayland" counts by being named
    // in QT_QPA_PLATFORM. In a list one answering entry is enough: "wayland;xcb" passes with X11
    // alone. "offscreen" and "vnc" need neither server, and what follows the name, as in
    // "xcb:nograb", does not hide which display is meant.
    const Case cases[] = {
        {"wayland", false, true},     {"xcb", true, false},
        {"wayland;xcb", true, false}, {"wayland-egl", false, true},
        {"offscreen", false, false},  {"vnc:size=800x600", false, false},
        {"xcb:nograb", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        Desktop desktop{{{"QT_QPA_PLATFORM", c.asked}, {"DISPLAY", ":0"}}, c.x11, c.wayland, {}};
        char name[] = "zelvar";
        char* argv[] = {name, nullptr};
        DisplayPlatform display(1, argv, desktop.servers(), desktop.variables());
        EXPECT_TRUE(display.found()) << display.problem();
        // Empty means that nothing was chosen here: no "-platform" is added, since on the command
        // line it would override the variable, and Qt reads QT_QPA_PLATFORM itself.
        EXPECT_EQ(display.platform(), "");
        EXPECT_EQ(argumentsOf(display), (std::vector<std::string>{"zelvar"}));
    }
}

TEST(DisplayPlatform, SaysInOneLineWhyNoDisplayCanBeOpened) {
    struct Case {
        std::map<std::string, std::string> environment;
        const char* problem;
    };
    // An empty DISPLAY reads as one that is not set. The brackets name only the variables that are
    // set, and the last row, which has neither, ends without brackets. Where QT_QPA_PLATFORM is
    // set, the line names it as well.
    const Case cases[] = {
        {{}, "no display to open: neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {{{"DISPLAY", ""}}, "no display to open: neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {{{"DISPLAY", ":9"}}, "cannot open the display (DISPLAY=:9)"},
        {{{"DISPLAY", ":9"}, {"WAYLAND_DISPLAY", "wayland-9"}},
         "cannot open the display (DISPLAY=:9, WAYLAND_DISPLAY=wayland-9)"},
        {{{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":9"}},
         "cannot open a display for QT_QPA_PLATFORM=xcb (DISPLAY=:9)"},
        {{{"QT_QPA_PLATFORM", "wayland;xcb"}},
         "cannot open a display for QT_QPA_PLATFORM=wayland;xcb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        Desktop desktop{c.environment, false, false, {}};
        // A full path, while the line expected on stderr begins with the bare "zelvar: ".
        char name[] = "/usr/bin/zelvar";
        char* argv[] = {name, nullptr};
        DisplayPlatform display(1, argv, desktop.servers(), desktop.variables());
        EXPECT_FALSE(display.found());
        EXPECT_EQ(display.problem(), c.problem);

        // The capture has to begin before the report and ends when it is read. The whole text is
        // compared, so a second line would fail the test.
        testing::internal::CaptureStderr();
        EXPECT_EQ(display.reportNoDisplay(), kNoDisplay);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  std::string("zelvar: ") + c.problem + "\n");
    }
}

TEST(DisplayPlatform, AsksOnlyTheDisplayServersTheEnvironmentPointsAt) {
    // Both servers would answer here, so "asked" shows what was tried and not what was there. With
    // DISPLAY alone that is X11, once.
    Desktop x11Only{{{"DISPLAY", ":0"}}, true, true, {}};
    char name[] = "zelvar";
    char* argv[] = {name, nullptr};
    DisplayPlatform first(1, argv, x11Only.servers(), x11Only.variables());
    EXPECT_EQ(x11Only.asked, (std::vector<std::string>{"x11"}));

    // Without variables no server is tried, and none is found although both would answer.
    Desktop none{{}, true, true, {}};
    DisplayPlatform second(1, argv, none.servers(), none.variables());
    EXPECT_TRUE(none.asked.empty());
    EXPECT_FALSE(second.found());
}

TEST(DisplayPlatform, KeepsTheProgramsOwnArgumentsAfterThePlatform) {
    Desktop desktop{{{"DISPLAY", ":0"}}, true, false, {}};
    char name[] = "zelvar";
    char other[] = "--version";
    char* argv[] = {name, other, nullptr};
    DisplayPlatform display(2, argv, desktop.servers(), desktop.variables());
    // The pair goes in straight after the program's name, so two arguments become four and the
    // program's own one moves from place 1 to place 3.
    EXPECT_EQ(argumentsOf(display),
              (std::vector<std::string>{"zelvar", "-platform", "xcb", "--version"}));
}

}  // namespace
}  // namespace zelvar::ui
