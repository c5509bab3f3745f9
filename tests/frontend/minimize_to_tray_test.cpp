// The minimize into the tray carries the placement's answers out on the
// window: which of the window's changes each event of the window system,
// the tray and the user brings (the answers themselves are
// tray_placement_test's).
#include "frontend/minimize_to_tray.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace zelvar::frontend {
namespace {

using Icon = TrayPlacement::Icon;

// Writes down each change asked of the window, in order, and carries none of them out. Whether the
// window counts as shown, hidden or minimized is therefore known to MinimizeToTray alone, and an
// unwanted extra call fails a case just as a missing one does.
class RecordingWindow : public WindowInTray {
public:
    Icon trayIcon() const override { return icon; }
    void ShowWindow() override { calls.emplace_back("show"); }
    void ShowMinimized() override { calls.emplace_back("show minimized"); }
    void HideWindow() override { calls.emplace_back("hide"); }
    void RestoreWindow(bool neverShown) override {
        calls.emplace_back(neverShown ? "restore never shown" : "restore");
    }

    // Changing this tells nobody. It is only the answer to the next trayIcon(), so a case that
    // changes the tray midway has to call trayChanged() as well.
    Icon icon = Icon::Shown;
    std::vector<std::string> calls;
};

// One row of the table: the events get both objects, since some rows change the window's icon
// between calls, and the calls are the complete list expected at the end.
struct Case {
    const char* what;
    std::function<void(MinimizeToTray&, RecordingWindow&)> events;
    std::vector<std::string> calls;
};

TEST(MinimizeToTray, CarriesEachAnswerOutOnTheWindow) {
    const Case cases[] = {
        {"a start", [](MinimizeToTray& m, RecordingWindow&) { m.showAtStart(); }, {"show"}},
        {"a minimize with the icon shown",
         [](MinimizeToTray& m, RecordingWindow&) {
             m.showAtStart();
             m.minimizedByWindowSystem();
             // The hide belongs to this step: the row below differs up to here only in passing
             // false, and there no hide is recorded.
             m.settleMinimize(true);
         },
         {"show", "hide"}},
        {"a minimize the window system undid before it settled",
         [](MinimizeToTray& m, RecordingWindow&) {
             m.showAtStart();
             m.minimizedByWindowSystem();
             m.settleMinimize(false);
             // The minimize was dropped when it settled with false, so the window still counts as
             // shown and this restore adds no call.
             m.restore();
         },
         {"show"}},
        {"a minimize without a tray",
         [](MinimizeToTray& m, RecordingWindow& w) {
             w.icon = Icon::Absent;
             m.showAtStart();
             m.minimizedByWindowSystem();
             // With no icon to come back from, the window must not be hidden, so even a minimize
             // that settles with true leaves the list at the first show.
             m.settleMinimize(true);
         },
         {"show"}},
        {"back from the tray",
         [](MinimizeToTray& m, RecordingWindow&) {
             m.showAtStart();
             m.minimizedByWindowSystem();
             m.settleMinimize(true);
             m.restore();
         },
         {"show", "hide", "restore"}},
        {"a start in the tray, then back",
         [](MinimizeToTray& m, RecordingWindow&) {
             m.startMinimized();
             // A start in the tray shows nothing here. The window has had no show by the time of
             // the restore, which is why the flag passed to RestoreWindow is true in this row and
             // false in the one above.
             m.showAtStart();
             m.restore();
         },
         {"restore never shown"}},
        {"the tray goes while the window hides in it",
         [](MinimizeToTray& m, RecordingWindow& w) {
             m.startMinimized();
             m.showAtStart();
             w.icon = Icon::Absent;
             // The window was hidden without ever being shown. Once the icon is gone it has to be
             // reachable another way, so it is shown minimized.
             m.trayChanged();
         },
         {"show minimized"}},
        {"a tray comes for a window on the taskbar",
         [](MinimizeToTray& m, RecordingWindow& w) {
             w.icon = Icon::Absent;
             m.startMinimized();
             m.showAtStart();
             w.icon = Icon::Shown;
             // The reverse of the row above: without a tray the start showed the window minimized,
             // and the icon's arrival now hides it.
             m.trayChanged();
         },
         {"show minimized", "hide"}},
        {"a restore of a shown window",
         [](MinimizeToTray& m, RecordingWindow&) {
             m.showAtStart();
             m.restore();
         },
         {"show"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both objects are new for each row, so no calls or state carry over. The window is
        // declared first and so outlives the object it is attached to.
        RecordingWindow window;
        MinimizeToTray minimize;
        minimize.attach(window);
        c.events(minimize, window);
        EXPECT_EQ(window.calls, c.calls);
    }
}

TEST(MinimizeToTray, NothingIsCarriedOutBeforeTheWindowIsAttached) {
    MinimizeToTray minimize;
    minimize.startMinimized();
    EXPECT_TRUE(minimize.isMinimized()) << "its state is kept meanwhile";
    // Recording the minimized state needs no window, but showing does, so the missing attach is
    // reported by an exception here and not at startMinimized().
    EXPECT_THROW(minimize.showAtStart(), std::logic_error);
}

}  // namespace
}  // namespace zelvar::frontend
