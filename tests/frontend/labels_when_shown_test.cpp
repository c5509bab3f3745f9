// The labels' texts reach a window out of sight only when it comes back on
// the screen, the last of each, while everything else goes to it at once;
// and the main window's controller writes its labels so, with the window's
// place as the window system reports it.
#include "frontend/labels_when_shown.h"

#include <cstdint>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/format_cas.h"
#include "form/main_window_form.h"
#include "tests/fakes/event_log.h"
#include "tests/fakes/recording_form_view.h"
#include "tests/frontend/main_window_fixture.h"
#include "tests/support/case_names.h"

namespace zelvar::frontend {
namespace {

// Checks that label texts written while the window is out of sight are held back and that
// everything else passes straight on. The first fixture drives the holder directly: it writes to a
// recording window, which writes to a log, so the log shows what got through and in which order.
// The parameterized suite further down plays the same through the whole controller, from saved
// settings through timer ticks to the window's return. In both, the return alone must release the
// texts, with no new write or tick.
class LabelsWhenShownTest : public ::testing::Test {
protected:
    // Members are built in this order: the window takes the log and the labels take the window, so
    // none of them can move up.
    fakes::EventLog log;
    fakes::RecordingFormView window{log};
    LabelsWhenShown labels{window, form::Form1()};
};

TEST_F(LabelsWhenShownTest, OutOfSightOnlyTheLastTextOfEachLabelWaitsForTheShowing) {
    ASSERT_FALSE(labels.onScreen()) << "a window is made hidden";
    labels.setText("cas", "0h 0m 1s");
    labels.setText("OKolko", "0h 5m 0s");
    labels.setText("cas", "0h 0m 2s");
    EXPECT_TRUE(log.events().empty());
    EXPECT_EQ(labels.text("cas"), "0h 0m 2s") << "read back as last written";
    EXPECT_EQ(labels.text("OKolko"), "0h 5m 0s");

    labels.setOnScreen(true);
    // The text of cas was written last yet comes out first, and its earlier 0h 0m 1s appears
    // nowhere: a newer text replaces the waiting one and does not move it behind OKolko.
    EXPECT_EQ(log.events(), (std::vector<std::string>{"cas 0h 0m 2s", "OKolko 0h 5m 0s"}));
    EXPECT_EQ(window.text("cas"), "0h 0m 2s");

    // On the screen each text goes at once; out of sight again, they wait.
    log.clear();
    labels.setText("cas", "0h 0m 3s");
    EXPECT_EQ(log.events(), std::vector<std::string>{"cas 0h 0m 3s"});
    labels.setOnScreen(false);
    labels.setText("cas", "0h 0m 4s");
    // Being told twice that the window is out of sight must neither release nor drop the waiting
    // 0h 0m 4s.
    labels.setOnScreen(false);
    EXPECT_EQ(log.events(), std::vector<std::string>{"cas 0h 0m 3s"});
    labels.setOnScreen(true);
    labels.setOnScreen(true);
    EXPECT_EQ(log.events(), (std::vector<std::string>{"cas 0h 0m 3s", "cas 0h 0m 4s"}))
        << "written once";
}

TEST_F(LabelsWhenShownTest, OutOfSightEverythingButALabelsTextGoesToTheWindowAtOnce) {
    labels.setText("Stav", "Aktívne");
    labels.setTrayHint("0h 0m 59s");
    labels.setEnabled("OKolko", false);
    labels.setChecked("Zvuk", true);
    labels.setValue("hodina", 7);
    labels.setTimerEnabled("Timer", false);
    EXPECT_EQ(log.events(),
              (std::vector<std::string>{"Stav Aktívne", "hint 0h 0m 59s", "enable OKolko 0",
                                        "check Zvuk 1", "spin hodina 7", "Timer off"}));
    EXPECT_EQ(labels.text("Stav"), "Aktívne");
    EXPECT_EQ(labels.value("hodina"), 7);
    EXPECT_TRUE(labels.checked("Zvuk"));
    EXPECT_FALSE(labels.timerEnabled("Timer"));
}

TEST_F(LabelsWhenShownTest, ANameTheFormLacksIsRefusedAlsoOutOfSight) {
    // The name is checked when the text is written, not when it is released. The showing
    // afterwards logs nothing, so the refused text was not kept either.
    EXPECT_THROW(labels.setText("Label99", "x"), std::out_of_range);
    labels.setOnScreen(true);
    EXPECT_TRUE(log.events().empty());
}

// The main window in the tray: the ticks write the tooltip every second and
// no label, and each way back shows the last tick's texts at once.
struct WayBack {
    const char* what;
    const char* tray;
    // Takes the window out of sight after the first showing; it does nothing where tray is "1", as
    // the start-up has then left the window hidden.
    std::function<void(MainWindowTest&)> away;
    std::function<void(MainWindowTest&)> back;
};

void PrintTo(const WayBack& c, std::ostream* out) {
    *out << c.what;
}

class LabelsOfAWindowOutOfSight : public MainWindowTest,
                                  public ::testing::WithParamInterface<WayBack> {};

TEST_P(LabelsOfAWindowOutOfSight, ComeRightTheMomentItIsShownAgain) {
    plantSavedSettings();
    registry.plantString("Tray", GetParam().tray);
    registry.plantString("Aktivovat", "1");
    startAndShow();
    GetParam().away(*this);
    ASSERT_NE(view.place, "shown");
    log.clear();
    for (const std::uint16_t second : {std::uint16_t{1}, std::uint16_t{2}, std::uint16_t{3}}) {
        // The saved target is 22:30, so the tick at 22:00:01 leaves 1800 - 1 = 1799 seconds, while
        // 3,601,000 ms of uptime make 3601 seconds for cas.
        clock.setTime(22, 0, second);
        clock.tickCount = 3'600'000U + second * 1000U;
        controller.Handle("Timer", form::Event::Timer);
        EXPECT_EQ(view.hint, core::FormatCas(30U * 60U - second)) << "the tooltip every second";
    }
    for (const std::string& event : log.events()) {
        // A search backwards from position 0 can match only at the start, so this refuses entries
        // that begin with the label's name.
        EXPECT_NE(event.rfind("cas ", 0), 0U) << event;
        EXPECT_NE(event.rfind("OKolko ", 0), 0U) << event;
    }

    GetParam().back(*this);
    ASSERT_EQ(view.place, "shown");
    // No tick runs after the return: 3603 and 1797 seconds are what the third tick left waiting.
    EXPECT_EQ(view.text("cas"), core::FormatCas(3603));
    EXPECT_EQ(view.text("OKolko"), core::FormatCas(30U * 60U - 3U));
}

const WayBack kWaysBack[] = {
    {"from the tray by the menu", "1", [](MainWindowTest&) {},
     [](MainWindowTest& t) { t.controller.MenuChosen("Obnovi1"); }},
    {"from the tray by the icon", "1", [](MainWindowTest&) {},
     [](MainWindowTest& t) { t.controller.Handle("TrayIcon1", form::Event::DblClick); }},
    {"from the tray by a second start", "1", [](MainWindowTest&) {},
     [](MainWindowTest& t) { t.controller.SecondStart(); }},
    {"from the taskbar", "0",
     [](MainWindowTest& t) {
         t.view.icon = TrayPlacement::Icon::Absent;
         t.view.minimizeByUser();
         t.controller.minimizeToTray().minimizedByWindowSystem();
         t.controller.minimizeToTray().settleMinimize(true);
     },
     [](MainWindowTest& t) {
         // Here the test plays the window system, moving the window and then reporting it; in the
         // tray cases the controller brings the window back itself.
         t.view.moveTo("shown");
         t.controller.minimizeToTray().normalByWindowSystem();
     }},
};

INSTANTIATE_TEST_SUITE_P(WaysBack, LabelsOfAWindowOutOfSight, ::testing::ValuesIn(kWaysBack),
                         test_cases::NamedBy([](const WayBack& c) { return std::string(c.what); }));

}  // namespace
}  // namespace zelvar::frontend
