// A dialog that waits on the main window is never lost out of sight: a
// minimize of it alone, or while the main window is in the tray, is undone,
// and minimized with the main window it comes back above it when the main
// window does. (The same on a real window manager:
// tests/integration/zelvar_dialogs_desktop_test.py.)
#include <QDialog>
#include <functional>

#include "tests/qt/ui/program_fixture.h"
#include "tests/support/modal_watch.h"

namespace zelvar::ui {
namespace {

using zelvar::testing::ModalWatch;

struct WaitingDialog {
    const char* name;
    std::function<void(ZelvarWindows&)> show;
};

const WaitingDialog kDialogs[] = {
    {"the About box",
     [](ZelvarWindows& windows) { windows.Form1.controller().SpeedButton1Click(); }},
    {"the confirmation", [](ZelvarWindows& windows) { windows.Otazka.controller().ShowModal(); }},
};

class WaitingDialogs : public zelvar::testing::ProgramTest {
protected:
    void SetUp() override {
        plantSavedSettings();
        start();
        showActive();
    }

    // Shows the dialog and lets `whileShown` act inside its wait, which then
    // ends.
    void showAndAct(const WaitingDialog& dialog, const std::function<void(QDialog&)>& whileShown) {
        ModalWatch<QDialog> watch([&](QDialog& open) {
            whileShown(open);
            open.done(QDialog::Rejected);
        });
        dialog.show(*windows);
        EXPECT_EQ(watch.timesSeen(), 1);
    }

    // Minimizes the dialog inside its wait: it is back at once.
    void expectMinimizeUndone(const WaitingDialog& dialog) {
        bool minimizedAfter = true;
        bool shownAfter = false;
        showAndAct(dialog, [&](QDialog& open) {
            open.showMinimized();
            settle();
            minimizedAfter = open.isMinimized();
            shownAfter = open.isVisible();
        });
        EXPECT_FALSE(minimizedAfter);
        EXPECT_TRUE(shownAfter);
    }

    static void settle() {
        for (int turn = 0; turn < 3; ++turn) {
            QCoreApplication::processEvents();
        }
    }
};

TEST_F(WaitingDialogs, AMinimizeOfTheDialogAloneIsUndoneAtOnce) {
    for (const WaitingDialog& dialog : kDialogs) {
        SCOPED_TRACE(dialog.name);
        expectMinimizeUndone(dialog);
        EXPECT_TRUE(form().isVisible());
    }
}

TEST_F(WaitingDialogs, AMinimizeWhileTheMainWindowIsInTheTrayIsUndoneAtOnce) {
    for (const WaitingDialog& dialog : kDialogs) {
        SCOPED_TRACE(dialog.name);
        form().showMinimized();
        settle();
        ASSERT_TRUE(form().isHidden()) << "the main window is in the tray";
        expectMinimizeUndone(dialog);
        EXPECT_TRUE(form().isHidden()) << "the main window stays in the tray";
        form().controller().TrayIcon1DblClick();
        settle();
        ASSERT_TRUE(form().isVisible());
    }
}

TEST_F(WaitingDialogs, MinimizedWithTheMainWindowItComesBackAboveItFromTheTray) {
    for (const WaitingDialog& dialog : kDialogs) {
        SCOPED_TRACE(dialog.name);
        bool minimizedInTheTray = false;
        bool minimizedAfterRestore = true;
        bool activeAfterRestore = false;
        showAndAct(dialog, [&](QDialog& open) {
            // As a window manager minimizes a dialog's whole family: the main
            // window first, then the dialog.
            form().showMinimized();
            open.showMinimized();
            settle();
            ASSERT_TRUE(form().isHidden()) << "the main window is in the tray";
            minimizedInTheTray = open.isMinimized();

            form().controller().TrayIcon1DblClick();
            settle();
            EXPECT_TRUE(form().isVisible());
            minimizedAfterRestore = open.isMinimized();
            activeAfterRestore = QApplication::activeWindow() == &open;
        });
        EXPECT_TRUE(minimizedInTheTray) << "left as it is while the program is in the tray";
        EXPECT_FALSE(minimizedAfterRestore);
        EXPECT_TRUE(activeAfterRestore);
    }
}

}  // namespace
}  // namespace zelvar::ui
