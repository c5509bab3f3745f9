// The rules of a modal showing and of the windows that wait, in both
// editions.
#include "frontend/modal_showing.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace zelvar::frontend {
namespace {

// A dialog reduced to one visible flag, with the three callbacks ShowModal works through: is it
// visible, wait, hide. The calls list records the wait and the hide, but not the visibility
// questions, so the tests do not depend on how often those are asked.
struct Dialog {
    bool visible = false;
    // Whether the wait leaves the dialog on the screen, as the program's end
    // may.
    bool shownAfterTheWait = false;
    std::vector<std::string> calls;

    int show() {
        return ShowModal([this] { return visible; },
                         [this] {
                             calls.push_back("wait");
                             // The wait decides how the dialog is left. With false it is already
                             // hidden and ShowModal has nothing to do; with true it is still
                             // visible and ShowModal has to call the hide itself.
                             visible = shownAfterTheWait;
                             // Any value would do, as long as the test expects the same one: it
                             // shows that the wait's result comes through, also when a hide
                             // follows it.
                             return 2;
                         },
                         [this] {
                             calls.push_back("hide");
                             visible = false;
                         });
    }
};

TEST(ModalShowing, AVisibleDialogIsRefusedAndStaysAsItWas) {
    Dialog dialog;
    dialog.visible = true;
    // The exception is caught by hand so that its text can be compared too. If nothing is thrown,
    // FAIL ends the test before the checks below.
    try {
        dialog.show();
        FAIL() << "no refusal";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Cannot make a visible window modal");
    }
    EXPECT_TRUE(dialog.calls.empty()) << "no wait, and the open dialog is not hidden";
    EXPECT_TRUE(dialog.visible);
}

TEST(ModalShowing, TheWaitEndsWithTheDialogHidden) {
    const struct {
        bool shownAfterTheWait;
        std::vector<std::string> calls;
    } cases[] = {
        {false, {"wait"}},
        // The program's end ended the wait with the dialog still on the screen.
        {true, {"wait", "hide"}},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.shownAfterTheWait ? "left shown" : "hidden by the wait");
        Dialog dialog;
        // Set before show(), because the wait callback reads it while show() runs.
        dialog.shownAfterTheWait = item.shownAfterTheWait;
        EXPECT_EQ(dialog.show(), 2) << "the wait's result";
        EXPECT_EQ(dialog.calls, item.calls);
        EXPECT_FALSE(dialog.visible);
    }
}

// Windows are handled in list order, the last being the top one. Each is brought back, but only
// the last may be activated, and only if its callback reported it on the screen.
TEST(WaitingWindows, ComeForwardFromTheFirstToTheTopAndTheTopIsActivated) {
    const struct {
        const char* what;
        std::vector<std::string> waiting;
        // The windows that are on the screen once brought back.
        std::vector<std::string> onScreen;
        // With Otazka on the screen and AboutBox on top but not, both are brought back and neither
        // is activated: the activation does not fall to the window below.
        std::vector<std::string> expected;
    } cases[] = {
        {"none waits", {}, {}, {}},
        {"one", {"AboutBox"}, {"AboutBox"}, {"back AboutBox", "activate AboutBox"}},
        {"a box on the dialog on the window",
         {"AboutBox", "box"},
         {"AboutBox", "box"},
         {"back AboutBox", "back box", "activate box"}},
        {"the top one is not on the screen",
         {"Otazka", "AboutBox"},
         {"Otazka"},
         {"back Otazka", "back AboutBox"}},
        {"only the top one is on the screen",
         {"Otazka", "AboutBox"},
         {"AboutBox"},
         {"back Otazka", "back AboutBox", "activate AboutBox"}},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.what);
        std::vector<std::string> calls;
        BringWaitingWindowsForward<std::string>(
            item.waiting,
            [&](const std::string& window) {
                // Recorded before the answer is worked out, so a window that does not make it to
                // the screen still appears as brought back.
                calls.push_back("back " + window);
                return std::find(item.onScreen.begin(), item.onScreen.end(), window) !=
                       item.onScreen.end();
            },
            [&](const std::string& window) { calls.push_back("activate " + window); });
        EXPECT_EQ(calls, item.expected);
    }
}

// The main window is raised before the waiting ones, so that they end up in front of it. It is
// activated itself only when none waits; otherwise the activation goes to the last in the list.
TEST(BringToFront, TheMainWindowComesForwardAndTheTopWindowThatWaitsOnItIsActivated) {
    const struct {
        const char* what;
        std::vector<std::string> waiting;
        std::vector<std::string> expected;
    } cases[] = {
        {"none waits", {}, {"raise Form1", "activate Form1"}},
        {"a box on the dialog on the window",
         {"AboutBox", "box"},
         {"raise Form1", "back AboutBox", "back box", "activate box"}},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.what);
        std::vector<std::string> calls;
        BringToFront<std::string>(
            "Form1", item.waiting,
            [&](const std::string& window) { calls.push_back("raise " + window); },
            [&](const std::string& window) {
                calls.push_back("back " + window);
                // Every window counts as on the screen here, so the top one is activated whenever
                // there is one; the refusals are covered by the test above.
                return true;
            },
            [&](const std::string& window) { calls.push_back("activate " + window); });
        EXPECT_EQ(calls, item.expected);
    }
}

}  // namespace
}  // namespace zelvar::frontend
