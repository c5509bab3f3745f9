#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "frontend/about_box_controller.h"
#include "frontend/main_window_controller.h"
#include "frontend/otazka_controller.h"
#include "tests/fakes/event_log.h"
#include "tests/fakes/fake_clock.h"
#include "tests/fakes/fake_desktop.h"
#include "tests/fakes/in_memory_registry.h"
#include "tests/fakes/recording_dialog_views.h"
#include "tests/fakes/recording_main_window_view.h"
#include "tests/fakes/recording_platform.h"
#include "tests/fakes/saved_settings.h"

namespace zelvar::frontend {

// The main window's controller over a recording window, with the platform's
// fakes, a registry key in memory that a test fills first and the two
// dialogs' controllers over their recording windows, all sharing one log.
// The window's close asks the controller, as both editions' windows do, and
// a close that goes through hides the window and ends the program (closes).
// Where the window is goes to the controller as the window system tells it.
// Its parts are public, for the tables of cases that look at them.
class MainWindowTest : public ::testing::Test {
public:
    MainWindowTest() {
        controller.minimizeToTray().attach(view);
        view.onMoved = [this] { controller.windowOnScreen(view.onScreen()); };
        view.onCloseWindow = [this] {
            if (controller.Closing()) {
                view.moveTo("hidden");
                ++closes;
            }
        };
    }

    // The settings a user has after a first close: nothing armed.
    void plantSavedSettings() { fakes::PlantSavedSettings(registry); }

    // The start-up as the editions run it: the window made and its settings
    // loaded, then the two dialogs.
    void start() {
        controller.Created();
        controller.attachDialogs(aboutBox, otazka);
    }

    // The first showing, as the start-up makes it.
    void startAndShow() {
        start();
        controller.ShowAtStart();
    }

    bool logged(const std::string& event) const {
        const auto& events = log.events();
        return std::find(events.begin(), events.end(), event) != events.end();
    }

    const form::MakerData maker{.name = "Jana",
                                .year = "2025",
                                .webName = "example.sk",
                                .webAddress = "https://www.example.sk/",
                                .email = "jana@example.sk"};
    fakes::EventLog log;
    fakes::FakeClock clock;
    fakes::RecordingBeeper beeper{log};
    fakes::RecordingMessageBox messages{log};
    fakes::RecordingShell shell{log};
    fakes::FakeSystemDirectory directory;
    fakes::FakeDesktop desktop;
    fakes::InMemoryRegistry registry{log};
    fakes::RecordingMainWindowView view{log};
    MainWindowController controller{
        view, {{clock, beeper, messages, shell, directory, desktop, registry}, maker}};
    fakes::RecordingAboutBoxView aboutView{log};
    AboutBoxController aboutBox{aboutView, shell, maker};
    fakes::RecordingOtazkaView otazkaView{log};
    OtazkaController otazka{otazkaView};
    int closes = 0;
};

}  // namespace zelvar::frontend
