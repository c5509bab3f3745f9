// The handlers that the tray menu reaches, called from inside the modal loops
// of the confirmation dialog and the About box, as the tray calls them.
#include <QCheckBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include "tests/qt/ui/program_fixture.h"
#include "tests/support/modal_watch.h"

namespace zelvar::ui {
namespace {

using zelvar::testing::ModalWatch;
using zelvar::testing::QuitWatch;
using zelvar::testing::runInApplicationLoop;

// Each test enters a modal loop through one controller handler, and a ModalWatch callback calls
// another handler from inside it. The outer handler is therefore still on the stack when the inner
// one runs.
class NestedLoops : public zelvar::testing::ProgramTest {
protected:
    // A clock-time schedule for 22:30, armed at start-up, with confirmation;
    // the clock stands in its minute.
    void SetUp() override {
        // This comes first because it plants all eleven values; the four after it replace its "0"
        // for hour, minute, confirmation and activation. start() builds the windows from what is
        // planted, so the registry and the clock must be ready before it.
        plantSavedSettings();
        registry.plantString("Hodina", "22");
        registry.plantString("Minuta", "30");
        registry.plantString("Enter", "1");
        registry.plantString("Aktivovat", "1");
        clock.setTime(22, 30, 0);
        start();
        windows->EndProgramOnClose();
        // A fatal failure in SetUp keeps the test body from running, so no test starts from an
        // unarmed schedule.
        ASSERT_TRUE(form().controller().scheduleState().Aktivne);
    }

    // Compares the parameters alone and stops at the first match: it tells whether the command was
    // launched, not how often.
    bool exitCommandLaunched() const {
        for (const core::ShellRequest& request : shell.requests) {
            if (request.parameters == "user.exe,exitwindows") {
                return true;
            }
        }
        return false;
    }

    QTimer* timer() { return form().findChild<QTimer*>(QStringLiteral("Timer")); }
};

TEST_F(NestedLoops, QuitWhileTheDialogIsOpenLaunchesTheCommandThenEndsTheProgram) {
    // Starts as true, so that a callback that never ran would fail the check below.
    bool launchedBeforeQuit = true;
    ModalWatch<TOtazka> watch([&](TOtazka&) {
        form().controller().Button2Click();  // "Koniec" in the tray menu
        launchedBeforeQuit = exitCommandLaunched();
    });
    QElapsedTimer elapsed;
    elapsed.start();
    const QuitWatch programEnded;
    // The zero timer fires once exec() is running, so the dialog's wait is nested in an
    // application loop that the quit can end.
    QTimer::singleShot(0, &form(), [this] { form().controller().TimerTimer(); });
    QApplication::exec();

    EXPECT_EQ(watch.timesSeen(), 1);
    EXPECT_TRUE(programEnded.quit());
    EXPECT_TRUE(form().controller().wasClosed());
    EXPECT_FALSE(launchedBeforeQuit) << "the wait ends first";
    EXPECT_EQ(windows->Otazka.controller().cancelCaption(), "false");
    EXPECT_TRUE(exitCommandLaunched());
    // A countdown left alone closes the dialog at its eleventh one-second tick, about twice this
    // limit.
    EXPECT_LT(elapsed.elapsed(), 5000) << "the quit ended the wait, not the countdown";
}

TEST_F(NestedLoops, DeactivationWhileTheDialogIsOpenDoesNotPreventTheCommand) {
    // The answer alone decides: "false" means not cancelled, so the command goes out although the
    // schedule was switched off meanwhile.
    ModalWatch<TOtazka> watch([&](TOtazka& dialog) {
        form().controller().Button3Click();  // "Deaktivovať" in the tray menu
        dialog.close();                      // its title bar's close: the answer stays "false"
    });
    runInApplicationLoop([this] { form().controller().TimerTimer(); });
    EXPECT_EQ(watch.timesSeen(), 1);
    EXPECT_TRUE(exitCommandLaunched());
    EXPECT_FALSE(form().controller().scheduleState().Aktivne);
    EXPECT_FALSE(timer()->isActive()) << "stopped, inactive";
}

TEST_F(NestedLoops, ActivationWhileTheDialogIsOpenThenCancelLeavesItInactive) {
    ModalWatch<TOtazka> watch([&](TOtazka& dialog) {
        form().controller().Button1Click();  // "Aktivovať" in the tray menu
        // The click turns the answer to "true", which holds back the command and also outweighs
        // the activation made just before it.
        dialog.findChild<QPushButton*>(QStringLiteral("Button1"))->click();  // Zrušiť
    });
    runInApplicationLoop([this] { form().controller().TimerTimer(); });
    EXPECT_EQ(watch.timesSeen(), 1);
    EXPECT_FALSE(exitCommandLaunched());
    EXPECT_FALSE(form().controller().scheduleState().Aktivne);
    EXPECT_TRUE(timer()->isActive());
    // Button1 is disabled while the schedule is armed, so enabled it agrees with the inactive
    // state above.
    EXPECT_TRUE(form().Button1->isEnabled());
}

TEST_F(NestedLoops, TheScheduleFiresWhileTheAboutBoxIsOpen) {
    bool aboutStillOpen = false;
    // Both watches must stand before the loop starts, as the second dialog opens inside the first
    // one's callback.
    ModalWatch<TOtazka> confirmation([&](TOtazka& dialog) {
        aboutStillOpen = windows->AboutBox.isVisible();
        dialog.close();
    });
    ModalWatch<TAboutBox> about([&](TAboutBox& box) {
        form().controller().TimerTimer();  // the tick, inside the About box's loop
        // Reached only after TimerTimer has returned, so the confirmation opens and closes
        // entirely within the About box's wait.
        box.done(QDialog::Accepted);
    });
    runInApplicationLoop([this] { form().controller().SpeedButton1Click(); });
    EXPECT_EQ(about.timesSeen(), 1);
    EXPECT_EQ(confirmation.timesSeen(), 1);
    EXPECT_TRUE(aboutStillOpen);
    EXPECT_TRUE(exitCommandLaunched());
    EXPECT_FALSE(windows->AboutBox.isVisible());
}

TEST_F(NestedLoops, QuitWhileTheAboutBoxIsOpenEndsTheProgram) {
    // The callback leaves the box open: the quit itself has to end the box's loop as well as
    // exec().
    ModalWatch<TAboutBox> about([&](TAboutBox&) { form().controller().Button2Click(); });
    const QuitWatch programEnded;
    QTimer::singleShot(0, &form(), [this] { form().controller().Oprograme1Click(); });
    QApplication::exec();
    EXPECT_EQ(about.timesSeen(), 1);
    EXPECT_TRUE(programEnded.quit());
    EXPECT_TRUE(form().controller().wasClosed());
    EXPECT_EQ(registry.text("Hodina"), "22");
}

TEST_F(NestedLoops, TheTrayHandlersInAnyStateWhileAMessageBoxIsOpen) {
    // The refusal message of an uptime target already passed, with the tray
    // menu used while it waits.
    form().controller().select("Vyp2");
    // The planted uptime target is 0 hours 0 minutes, so ten seconds of uptime is already past it.
    clock.tickCount = 10'000;
    int calls = 0;
    messages.whileOpen = [&] {
        // The activation in here is refused too and opens a second message, which enters this
        // callback again. Acting only on the first call stops the recursion, and makes the
        // expected count 2.
        if (++calls == 1) {
            form().controller().Button1Click();
            form().controller().Button3Click();
            form().controller().Oprograme1Click();
        }
    };
    ModalWatch<TAboutBox> about([](TAboutBox& box) { box.done(QDialog::Accepted); });
    // SetUp armed the schedule, so it is switched off first for the activation to start from the
    // inactive state.
    form().controller().Button3Click();
    form().controller().Button1Click();
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(form().controller().scheduleState().Aktivne);
    EXPECT_EQ(about.timesSeen(), 1);
}

}  // namespace
}  // namespace zelvar::ui
