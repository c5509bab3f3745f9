// A waiting dialog's minimize: undone at once unless the main window went
// from the screen with it, whichever the toolkit tells of first.
#include "frontend/waiting_dialog_minimize.h"

#include <gtest/gtest.h>
#include <vector>

namespace zelvar::frontend {
namespace {

// What the main window is at each step the edition reports.
struct Step {
    enum Kind { Seen, Settled } kind;
    bool mainOnScreen;
    // For Settled: whether the dialog comes back at once.
    bool comesBack = false;
};

struct Case {
    const char* name;
    bool mainOnScreenAtTheStart;
    std::vector<Step> steps;
};

const Case kCases[] = {
    {"minimized alone over the main window",
     true,
     {{Step::Seen, true}, {Step::Settled, true, true}}},
    {"minimized with the main window, which goes after the dialog",
     true,
     {{Step::Seen, true}, {Step::Settled, false, false}}},
    {"minimized with the main window, which the toolkit hid first",
     true,
     {{Step::Seen, false}, {Step::Settled, false, false}}},
    {"minimized while the main window is in the tray",
     false,
     {{Step::Seen, false}, {Step::Settled, false, true}}},
    {"shown from the tray, then minimized with the main window restored",
     false,
     {{Step::Seen, true}, {Step::Seen, false}, {Step::Settled, false, false}}},
    {"minimized again while the main window stays in the tray",
     true,
     {{Step::Seen, false},
      {Step::Settled, false, false},
      {Step::Seen, false},
      {Step::Settled, false, true}}},
    {"minimized with the main window, both restored, then minimized alone",
     true,
     {{Step::Settled, false, false},
      {Step::Seen, true},
      {Step::Seen, true},
      {Step::Settled, true, true}}},
};

TEST(WaitingDialogMinimize, ComesBackAtOnceUnlessTheMainWindowWentWithIt) {
    for (const Case& testCase : kCases) {
        SCOPED_TRACE(testCase.name);
        WaitingDialogMinimize minimize(testCase.mainOnScreenAtTheStart);
        int step = 0;
        for (const Step& at : testCase.steps) {
            SCOPED_TRACE(step++);
            if (at.kind == Step::Seen) {
                minimize.noteMainWindow(at.mainOnScreen);
            } else {
                EXPECT_EQ(minimize.comesBackAtOnce(at.mainOnScreen), at.comesBack);
            }
        }
    }
}

}  // namespace
}  // namespace zelvar::frontend
