// Where the main window is, as the program knows it: from each place, what
// each event of the window system, the user and the tray does.
#include "frontend/tray_placement.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/case_names.h"

namespace zelvar::frontend {
namespace {

using Place = TrayPlacement::Place;
using Icon = TrayPlacement::Icon;
using Action = TrayPlacement::Action;

enum class Event {
    Start,
    MinimizedAndSettled,  // the window system minimizes it, then the hide is due
    NormalAgain,          // the window system reports it normal (a taskbar restore)
    ShownElsewhere,       // shown normally by other means than the placement's
    Restore,
    TrayChanged,
};

struct Case {
    const char* what;
    Place from;
    Event event;
    Icon icon;
    Action action;
    Place to;
};

// A case is told by what it describes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.what;
}

// Brings a fresh placement to a place by the events that lead there.
TrayPlacement placedAt(Place place) {
    TrayPlacement placement;
    switch (place) {
        case Place::Shown:
            break;
        case Place::OnTaskbar:
            placement.minimizedByWindowSystem();
            break;
        case Place::InTray:
            placement.minimizedByWindowSystem();
            placement.settleMinimize(Icon::Shown);
            break;
        case Place::NotShownYet:
            placement.startMinimized();
            break;
    }
    return placement;
}

Action happen(TrayPlacement& placement, Event event, Icon icon) {
    switch (event) {
        case Event::Start:
            return placement.atStart(icon);
        case Event::MinimizedAndSettled:
            placement.minimizedByWindowSystem();
            return placement.settleMinimize(icon);
        case Event::NormalAgain:
            placement.normalByWindowSystem();
            return Action::Nothing;
        case Event::ShownElsewhere:
            placement.shownElsewhere(false);
            return Action::Nothing;
        case Event::Restore:
            return placement.restore();
        case Event::TrayChanged:
            return placement.trayChanged(icon);
    }
    return Action::Nothing;
}

class TrayPlacementCase : public testing::TestWithParam<Case> {};

TEST_P(TrayPlacementCase, DoesWhatTheProgramAsksForFromThatPlace) {
    const Case& c = GetParam();
    TrayPlacement placement = placedAt(c.from);
    ASSERT_EQ(placement.place(), c.from);
    EXPECT_EQ(happen(placement, c.event, c.icon), c.action);
    EXPECT_EQ(placement.place(), c.to);
    EXPECT_EQ(placement.isMinimized(), c.to != Place::Shown);
}

const Case kCases[] = {
    // The first showing.
    {"an ordinary start shows the window", Place::Shown, Event::Start, Icon::Absent, Action::Show,
     Place::Shown},
    {"a start in the tray shows only the icon", Place::NotShownYet, Event::Start, Icon::Shown,
     Action::Nothing, Place::NotShownYet},
    {"a start in the tray waits for a host that has the icon", Place::NotShownYet, Event::Start,
     Icon::Awaited, Action::Nothing, Place::NotShownYet},
    {"a start in the tray without a tray waits on the taskbar", Place::NotShownYet, Event::Start,
     Icon::Absent, Action::ShowMinimized, Place::OnTaskbar},
    // Minimizing.
    {"a minimize hides into a tray that shows the icon", Place::Shown, Event::MinimizedAndSettled,
     Icon::Shown, Action::Hide, Place::InTray},
    {"a minimize stays on the taskbar while the icon is only awaited", Place::Shown,
     Event::MinimizedAndSettled, Icon::Awaited, Action::Nothing, Place::OnTaskbar},
    {"a minimize stays on the taskbar without a tray", Place::Shown, Event::MinimizedAndSettled,
     Icon::Absent, Action::Nothing, Place::OnTaskbar},
    {"a restore from the taskbar counts", Place::OnTaskbar, Event::NormalAgain, Icon::Absent,
     Action::Nothing, Place::Shown},
    // What the window system says of a hidden window does not count.
    {"a window hidden in the tray stays hidden whatever the window manager says", Place::InTray,
     Event::NormalAgain, Icon::Shown, Action::Nothing, Place::InTray},
    {"a window never shown stays unshown whatever the window manager says", Place::NotShownYet,
     Event::NormalAgain, Icon::Shown, Action::Nothing, Place::NotShownYet},
    {"a late minimize report of a hidden window hides nothing again", Place::InTray,
     Event::MinimizedAndSettled, Icon::Shown, Action::Nothing, Place::InTray},
    {"a hidden window shown by other means is shown", Place::InTray, Event::ShownElsewhere,
     Icon::Shown, Action::Nothing, Place::Shown},
    {"a window shown by other means after a start in the tray is shown", Place::NotShownYet,
     Event::ShownElsewhere, Icon::Shown, Action::Nothing, Place::Shown},
    {"a window on the taskbar stays there when shown again", Place::OnTaskbar,
     Event::ShownElsewhere, Icon::Absent, Action::Nothing, Place::OnTaskbar},
    // Restoring.
    {"restore brings the window back from the tray", Place::InTray, Event::Restore, Icon::Shown,
     Action::Restore, Place::Shown},
    {"restore brings the window back from the taskbar", Place::OnTaskbar, Event::Restore,
     Icon::Absent, Action::Restore, Place::Shown},
    {"restore shows a window started in the tray", Place::NotShownYet, Event::Restore, Icon::Shown,
     Action::Restore, Place::Shown},
    {"restore does nothing to a shown window", Place::Shown, Event::Restore, Icon::Shown,
     Action::Nothing, Place::Shown},
    // A tray that comes or goes.
    {"a tray that comes takes a window from the taskbar", Place::OnTaskbar, Event::TrayChanged,
     Icon::Shown, Action::Hide, Place::InTray},
    {"a host that has not shown the icon takes nothing", Place::OnTaskbar, Event::TrayChanged,
     Icon::Awaited, Action::Nothing, Place::OnTaskbar},
    {"a tray that comes leaves a shown window", Place::Shown, Event::TrayChanged, Icon::Shown,
     Action::Nothing, Place::Shown},
    {"a tray that goes gives a hidden window back to the taskbar", Place::InTray,
     Event::TrayChanged, Icon::Absent, Action::ShowMinimized, Place::OnTaskbar},
    {"a tray that goes gives a window started in the tray to the taskbar", Place::NotShownYet,
     Event::TrayChanged, Icon::Absent, Action::ShowMinimized, Place::OnTaskbar},
    {"a host that shows the icon late keeps a window started in the tray hidden",
     Place::NotShownYet, Event::TrayChanged, Icon::Shown, Action::Nothing, Place::NotShownYet},
    {"a tray that goes leaves a shown window", Place::Shown, Event::TrayChanged, Icon::Absent,
     Action::Nothing, Place::Shown},
};

INSTANTIATE_TEST_SUITE_P(Events, TrayPlacementCase, testing::ValuesIn(kCases),
                         test_cases::NamedBy([](const Case& c) { return std::string(c.what); }));

TEST(TrayPlacement, ARestoreBeforeTheMinimizeSettlesKeepsTheWindowShown) {
    TrayPlacement placement;
    placement.minimizedByWindowSystem();
    EXPECT_EQ(placement.restore(), Action::Restore);
    EXPECT_EQ(placement.settleMinimize(Icon::Shown), Action::Nothing);
    EXPECT_EQ(placement.place(), Place::Shown);
}

TEST(TrayPlacement, WhereMinimizingIsNeverToldARestoreAlwaysRestores) {
    TrayPlacement placement(TrayPlacement::MinimizeReports::NotTold);
    EXPECT_EQ(placement.restore(), Action::Restore);
    EXPECT_EQ(placement.restore(), Action::Restore);
    EXPECT_EQ(placement.place(), Place::Shown);
}

TEST(TrayPlacement, AWindowBackFromTheTrayGoesIntoItAgainOnTheNextMinimize) {
    TrayPlacement placement;
    placement.startMinimized();
    ASSERT_EQ(placement.atStart(Icon::Shown), Action::Nothing);
    ASSERT_EQ(placement.trayChanged(Icon::Absent), Action::ShowMinimized);
    ASSERT_EQ(placement.trayChanged(Icon::Shown), Action::Hide);
    ASSERT_EQ(placement.restore(), Action::Restore);
    placement.minimizedByWindowSystem();
    EXPECT_EQ(placement.settleMinimize(Icon::Shown), Action::Hide);
    EXPECT_EQ(placement.place(), Place::InTray);
}

}  // namespace
}  // namespace zelvar::frontend
