#pragma once

#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>

#include "qt/ui/startup.h"
#include "tests/fakes/event_log.h"
#include "tests/fakes/fake_clock.h"
#include "tests/fakes/fake_desktop.h"
#include "tests/fakes/fake_tray.h"
#include "tests/fakes/in_memory_registry.h"
#include "tests/fakes/recording_platform.h"
#include "tests/qt/ui/modal_boxes.h"

namespace zelvar::testing {

// The program's windows made as at start-up, on recording fakes of the
// platform and a registry key in memory that a test fills first. Message
// boxes that open are closed at once and kept in boxes.
class ProgramTest : public ::testing::Test {
protected:
    // Plants the eleven values of a saved run: the clock-time mode at 0:00,
    // no option, the window at 100, 50.
    void plantSavedSettings() {
        const char* values[][2] = {{"Vyp", "1"},   {"Hodina", "0"}, {"Minuta", "0"},
                                   {"PoHod", "0"}, {"PoMin", "0"},  {"Zvuk", "0"},
                                   {"Tray", "0"},  {"Enter", "0"},  {"Aktivovat", "0"},
                                   {"X", "100"},   {"Y", "50"}};
        registry.keyExists = true;
        for (const auto& value : values) {
            registry.plantString(value[0], value[1]);
        }
    }

    // Makes the three windows, with the settings as planted, after the end
    // of those made before: one program at a time has the tray.
    void start() {
        windows.reset();
        windows = std::make_unique<ui::ZelvarWindows>(
            ui::StartupParts{clock, beeper, messages, shell, directory, desktop, registry, tray});
    }

    ui::TForm1& form() { return windows->Form1; }

    // Shows the main window and makes it the active window, as the first
    // showing does.
    void showActive() {
        windows->ShowMainWindow();
        form().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    }

    fakes::EventLog log;
    fakes::FakeClock clock;
    fakes::RecordingBeeper beeper{log};
    fakes::RecordingMessageBox messages{log};
    fakes::RecordingShell shell{log};
    fakes::FakeSystemDirectory directory;
    fakes::FakeDesktop desktop;
    fakes::InMemoryRegistry registry{log};
    fakes::FakeTray tray{true};
    ModalBoxes boxes;
    std::unique_ptr<ui::ZelvarWindows> windows;
};

// Whether the widget's own enabled flag is set, whatever its parent's state.
inline bool ownEnabled(const QWidget* widget) {
    return !widget->testAttribute(Qt::WA_ForceDisabled);
}

}  // namespace zelvar::testing
