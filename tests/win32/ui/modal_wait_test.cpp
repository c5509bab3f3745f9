// Waits inside waits, as the program meets them: the schedule's
// confirmation while the About box is open, the About box from the tray
// menu while the confirmation waits.
#include <gtest/gtest.h>

#include "tests/fakes/recording_platform.h"
#include "win32/ui/about_box.h"
#include "win32/ui/otazka.h"

// With the API, which they include (after the fakes, whose constants bear
// the API's names).
#include "tests/win32/ui/dialog_driver.h"
#include "win32/platform/windows_api.h"

namespace zelvar::win32::ui {
namespace {

using support::InsideTheWait;
using support::MainStandIn;

// Two dialogs with one owner, and a queue of callbacks. ShowModal blocks until its wait ends, so
// whatever should happen meanwhile is posted through inside beforehand, and a callback that calls
// ShowModal itself nests a second wait in the first.
class NestedWaits : public ::testing::Test {
protected:
    bool visible(const FixedDialog& dialog) const {
        return IsWindowVisible(dialog.window()) != FALSE;
    }
    bool ownerEnabled() const { return IsWindowEnabled(main.get()) != FALSE; }

    // The order matters: the shell is built on the log and both dialogs on the main window's
    // handle, so these come first and are destroyed last.
    fakes::EventLog log;
    fakes::RecordingShell shell{log};
    MainStandIn main;
    TAboutBox about{shell, main.get()};
    TOtazka otazka{main.get()};
    InsideTheWait inside;
};

TEST_F(NestedWaits, TheConfirmationInsideTheAboutBoxGivesTheOwnerBackOnlyWithTheLast) {
    // Each flag starts at the value that fails its check, so a callback that never runs can't pass
    // for a success.
    bool aboutUsable = false;
    bool ownerEnabledAfterConfirmation = true;
    bool aboutOpenAfterConfirmation = false;
    inside.post([&] {
        // The schedule's tick, inside the About box's wait.
        inside.post([&] {
            // Read while the confirmation waits: it blocks the main window, but the About box
            // beneath has to stay usable.
            aboutUsable = visible(about) && IsWindowEnabled(about.window());
            PostMessageW(otazka.window(), WM_CLOSE, 0, 0);
        });
        // Blocks this callback until the inner one has closed the confirmation. The lines after it
        // run back in the About box's wait.
        otazka.controller().ShowModal();
        ownerEnabledAfterConfirmation = ownerEnabled();
        aboutOpenAfterConfirmation = visible(about);
        support::postClick(about.control("Button1"));
    });
    EXPECT_EQ(about.controller().ShowModal(), form::ModalResult::Ok);
    EXPECT_EQ(inside.ran(), 2);
    EXPECT_TRUE(aboutUsable);
    EXPECT_FALSE(ownerEnabledAfterConfirmation) << "the About box still waits";
    EXPECT_TRUE(aboutOpenAfterConfirmation);
    EXPECT_EQ(otazka.controller().cancelCaption(), "false");
    EXPECT_TRUE(ownerEnabled());
}

TEST_F(NestedWaits, AWaitThatEndsUnderAnotherHidesAtOnceAndReturnsAfterIt) {
    bool confirmationHidden = false;
    bool ownerEnabledMeanwhile = true;
    bool aboutWasOpen = false;
    inside.post([&] {
        // "O programe..." from the tray menu while the confirmation waits.
        inside.post([&] {
            // The count starts at 11 and each tick takes one off, so the eleventh reaches 0 and
            // asks the confirmation to close.
            for (int i = 0; i < 11; ++i) {
                otazka.controller().Timer1Timer();
            }
            // The confirmation is hidden already, though its ShowModal lies deeper on the stack
            // and can't return before the About box's does.
            confirmationHidden = !visible(otazka);
            ownerEnabledMeanwhile = ownerEnabled();
            aboutWasOpen = visible(about);
            support::postClick(about.control("Button1"));
        });
        about.controller().ShowModal();
    });
    otazka.controller().ShowModal();
    EXPECT_EQ(inside.ran(), 2);
    EXPECT_TRUE(confirmationHidden);
    EXPECT_FALSE(ownerEnabledMeanwhile);
    EXPECT_TRUE(aboutWasOpen);
    EXPECT_FALSE(visible(about));
    EXPECT_EQ(otazka.controller().cancelCaption(), "false");
    EXPECT_TRUE(ownerEnabled());
}

TEST_F(NestedWaits, TheProgramEndingEndsEveryWait) {
    inside.post([&] {
        // One quit message, taken by the innermost wait, has to end both, so each wait must pass
        // it on. The check at the end finds it still there for the outermost loop.
        inside.post([] { PostQuitMessage(0); });
        about.controller().ShowModal();
    });
    otazka.controller().ShowModal();
    EXPECT_EQ(inside.ran(), 2);
    EXPECT_FALSE(visible(about));
    EXPECT_FALSE(visible(otazka));
    EXPECT_EQ(otazka.controller().cancelCaption(), "false");
    EXPECT_TRUE(ownerEnabled());
    EXPECT_TRUE(support::takeQuit()) << "for the program's own loop";
}

TEST_F(NestedWaits, TheKeysOfTheDialogUnderneathStillWork) {
    inside.post([&] {
        inside.post([&] {
            // The About box's wait is the one taking messages here, yet the key belongs to the
            // confirmation.
            support::postKey(otazka.control("Button1"), support::Key{VK_RETURN});
            // Posted after the key, so the About box closes only once the key has been taken.
            inside.post([&] { support::postClick(about.control("Button1")); });
        });
        about.controller().ShowModal();
    });
    otazka.controller().ShowModal();
    EXPECT_EQ(otazka.controller().cancelCaption(), "true");
}

}  // namespace
}  // namespace zelvar::win32::ui
