#include "qt/ui/error_box.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include "tests/fakes/recording_platform.h"
#include "tests/support/modal_watch.h"

namespace zelvar::ui {
namespace {

using testing::ModalWatch;

TEST(ErrorBox, SaysThatAnErrorOccurred) {
    const auto box = makeErrorBox();
    EXPECT_EQ(box->windowTitle(), "Error");
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->text(), "Nastala chyba ");
    ASSERT_EQ(box->buttons().size(), 1);
    EXPECT_EQ(box->buttons().front()->text(), "OK");
}

// In the middle of the screen; that its frame is, is seen on a real window
// manager (tests/integration/zelvar_dialogs_desktop_test.py): here the frame
// is the client area.
TEST(ErrorBox, StandsInTheMiddleOfTheScreenAndEndsWithOk) {
    QPoint centreOffset(1000, 1000);
    ModalWatch<QMessageBox> watch([&](QMessageBox& shown) {
        centreOffset =
            shown.frameGeometry().center() - QGuiApplication::primaryScreen()->geometry().center();
        shown.buttons().front()->click();
    });
    showErrorBox();
    EXPECT_EQ(watch.timesSeen(), 1);
    EXPECT_LE(centreOffset.manhattanLength(), 1);
}

}  // namespace
}  // namespace zelvar::ui
