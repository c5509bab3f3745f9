/*
 * Runs the real About box through its modal wait, with a shell that records requests in place of
 * the desktop's. ShowModal returns only when the wait has ended, so each test hands its actions to
 * a ModalWatch beforehand; they run while the box is open and must close it. What holds only
 * during the wait, such as focus, position or the link's colour, is copied into locals there and
 * compared afterwards. Error boxes open inside that wait and are handled by a second, nested
 * watch. The layout is compared with the form's description and the maker's data of the build.
 */
#include "qt/ui/about_box.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "form/about_box_form.h"
#include "generated/maker_data.h"
#include "tests/fakes/recording_platform.h"
#include "tests/qt/ui/dialog_checks.h"
#include "tests/support/modal_watch.h"

namespace zelvar::ui {
namespace {

using testing::ModalWatch;

class AboutBoxTest : public ::testing::Test {
protected:
    QLabel& label(const char* name) {
        auto* found = box.findChild<QLabel*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    QLabel& link() { return label("Label4"); }
    QPushButton& ok() { return *box.findChild<QPushButton*>("Button1"); }
    // WindowText is the palette role in which a QLabel draws its text, so this is the colour the
    // user sees.
    QColor linkColour() { return link().palette().color(QPalette::WindowText); }

    // Shows the box, lets `whileShown` act inside its wait, and answers the
    // modal result; the action must end the wait.
    form::ModalResult showAndAct(const std::function<void(TAboutBox&)>& whileShown) {
        // The watch has to exist before ShowModal, which blocks until the action has ended the
        // wait.
        ModalWatch<TAboutBox> watch(whileShown);
        const form::ModalResult result = box.controller().ShowModal();
        // Without this check, an action that never ran would leave the caller's locals at their
        // first values, and the failure would point at the wrong place.
        EXPECT_EQ(watch.timesSeen(), 1);
        return result;
    }

    // Declared in the order of use: the shell takes the log and the box takes the shell, so the
    // box is destroyed first.
    fakes::EventLog log;
    fakes::RecordingShell shell{log};
    TAboutBox box{shell};
};

TEST_F(AboutBoxTest, IsLaidOutAsTheAboutBox) {
    EXPECT_EQ(box.objectName(), "AboutBox");
    const form::Window& layout = form::AboutBox();
    expectDialogFrame(box, layout);

    const std::string email = maker::kEmail;
    expectLabelsAsLaidOut(box, form::AboutBox());
    // The maker's data of the build.
    EXPECT_EQ(label("Label2").text().toStdString(),
              std::string("© ") + maker::kYear + " " + maker::kName);
    EXPECT_EQ(link().text().toStdString(), email);
    // The maker line must leave room for "e-mail:". That one is 3 pixels wider
    // than the layout's 30 in the chosen font, and its last column, the blank
    // after the colon, meets the link's first.
    EXPECT_LT(label("Label2").geometry().right(), label("Label5").x());
    // right() is the last column inside a widget: x 10 and width 30 give 39. So "less or equal"
    // lets the two share one column, while the strict comparison above allows none.
    EXPECT_LE(label("Label5").geometry().right(), link().x());

    EXPECT_TRUE(link().font().underline());
    EXPECT_EQ(linkColour(), QColor(Qt::blue));
    EXPECT_EQ(link().cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(link().toolTip().toStdString(), "mailto: " + email);

    QLabel& image = label("Image1");
    EXPECT_EQ(image.geometry(), BoundsOf(layout, "Image1"));
    EXPECT_EQ(image.pixmap().size(), QSize(32, 32));
    // Kept at the top left, the picture does not move to the middle should its label be larger
    // than the 32 by 32 pixels.
    EXPECT_EQ(image.alignment(), Qt::AlignLeft | Qt::AlignTop);

    EXPECT_EQ(ok().text(), "&OK");
    EXPECT_EQ(ok().geometry(), BoundsOf(layout, "Button1"));
    EXPECT_FALSE(ok().isDefault());

    // With the button as the only control that takes focus, the keyboard has nowhere else to go in
    // this box.
    EXPECT_EQ(focusableControls(box), std::vector<QString>{"Button1"});
}

TEST_F(AboutBoxTest, ShowsAtItsPlaceWithOkFocusedAndOkEndsTheWait) {
    QPoint place;
    QWidget* focused = nullptr;
    const form::ModalResult result = showAndAct([&](TAboutBox& open) {
        // Position and focus are read before the click, because the click ends the wait and the
        // focus leaves with the box.
        place = open.pos();
        focused = QApplication::focusWidget();
        QTest::mouseClick(&ok(), Qt::LeftButton);
    });
    const form::Point designed = form::AboutBox().designPosition.value();
    EXPECT_EQ(place, QPoint(designed.x, designed.y));
    EXPECT_EQ(focused, &ok());
    EXPECT_EQ(result, form::ModalResult::Ok);
    EXPECT_FALSE(box.isVisible());
}

// The box is made once: moved by the user, it shows where it was left.
TEST_F(AboutBoxTest, MovedItShowsAgainWhereItWasLeft) {
    // A place other than the designed one, so that a box put back to its design position on each
    // showing would be noticed. Both showings use the fixture's one box.
    const QPoint moved(123, 77);
    showAndAct([&](TAboutBox& open) {
        open.move(moved);
        QTest::mouseClick(&ok(), Qt::LeftButton);
    });
    QPoint place;
    showAndAct([&](TAboutBox& open) {
        place = open.pos();
        QTest::mouseClick(&ok(), Qt::LeftButton);
    });
    EXPECT_EQ(place, moved);
}

// Each key gets a showing of its own, since a working key ends the wait. Escape is tried first in
// the same showing, so one pass proves both that it leaves the box open and that the next key
// still works.
TEST_F(AboutBoxTest, KeysPressOkButEscapeDoesNothing) {
    struct Key {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    for (const Key& row :
         {Key{"Enter", Qt::Key_Return, Qt::NoModifier},
          Key{"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
          Key{"Space", Qt::Key_Space, Qt::NoModifier}, Key{"Alt+O", Qt::Key_O, Qt::AltModifier}}) {
        SCOPED_TRACE(row.name);
        bool openAfterEscape = false;
        bool pressed = false;
        const form::ModalResult result = showAndAct([&](TAboutBox& open) {
            EXPECT_EQ(QApplication::focusWidget(), &ok());
            EXPECT_FALSE(ok().isDefault()) << "focused, it is no default button";
            // Sent to the button and to the box itself, because QDialog's own handling of Escape
            // closes a dialog and must be out of effect by either way.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QTest::keyClick(&open, Qt::Key_Escape);
            openAfterEscape = open.isVisible();
            QTest::keyClick(QApplication::focusWidget(), row.key, row.modifiers);
            // An access key holds the button down for a moment and then clicks
            // it, which ends the wait from the box's own loop.
            pressed = !open.isVisible() || ok().isDown();
            if (!pressed) {
                open.close();  // ends the wait of a failing case
            }
        });
        EXPECT_TRUE(openAfterEscape);
        EXPECT_TRUE(pressed);
        // Closing the box by the fallback above gives Cancel, so Ok shows that the key itself
        // pressed the button.
        EXPECT_EQ(result, form::ModalResult::Ok);
    }
}

TEST_F(AboutBoxTest, TheCloseBoxEndsTheWaitWithoutEndingTheProgram) {
    // Shown from the tray menu while the main window is hidden.
    QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);
    // Starts as the opposite of the expected answer, so Cancel can only come from the showing.
    form::ModalResult result = form::ModalResult::Ok;
    testing::runInApplicationLoop([&] {
        result = showAndAct([](TAboutBox& open) { open.close(); });
        // Read while the application's loop is still running, since what matters is that closing
        // this box does not send the signal on which Qt by default quits the program.
        EXPECT_EQ(lastWindowClosed.count(), 0);
    });
    EXPECT_EQ(result, form::ModalResult::Cancel);
}

TEST_F(AboutBoxTest, TheMailLinkOpensTheMailProgram) {
    showAndAct([&](TAboutBox& open) {
        QTest::mouseClick(&link(), Qt::LeftButton);
        // The link leaves the box open, so the test has to end the wait itself.
        open.accept();
    });
    const core::ShellRequest expected{.owner = 0,
                                      .operation = "open",
                                      .file = std::string("mailto:") + maker::kEmail,
                                      .parameters = "",
                                      .directory = "",
                                      .showCommand = core::SW_SHOWNORMAL};
    // Comparing the whole list also proves that one click makes exactly one request.
    EXPECT_EQ(shell.requests, std::vector<core::ShellRequest>{expected});
}

TEST_F(AboutBoxTest, AFailedLinkShowsTheErrorBoxAndTheBoxStaysOpen) {
    struct Case {
        std::uintptr_t result;
        bool errorBox;
    };
    // Which results are failures is the controller's to tell (tests/frontend);
    // here its answer reaches the real box, modal to the About box.
    for (const Case& row : {Case{2, true}, Case{35, false}}) {
        SCOPED_TRACE(row.result);
        // ShellExecute by convention reports success with values above 32, so 2 is a failure and
        // 35 is not.
        shell.result = row.result;
        int errorBoxes = 0;
        bool openAfterLink = false;
        showAndAct([&](TAboutBox& open) {
            // Must be in place before the link is used: the error box runs a modal loop inside
            // Label4Click, and only this action ends it.
            ModalWatch<QMessageBox> error([&](QMessageBox& shown) {
                ++errorBoxes;
                EXPECT_EQ(shown.windowTitle(), "Error");
                EXPECT_EQ(shown.text(), "Nastala chyba ");
                shown.buttons().front()->click();
            });
            // Calls the controller directly; the way from a mouse click to the request has its own
            // test above.
            open.controller().Label4Click();
            openAfterLink = open.isVisible();
            open.accept();
        });
        // In the successful case the nested watch sees nothing, and the count stays 0.
        EXPECT_EQ(errorBoxes, row.errorBox ? 1 : 0);
        EXPECT_TRUE(openAfterLink);
    }
}

// Here the shell throws instead of returning a failure code. The exception must be turned into a
// message box and must not escape through Qt's event handling or end the wait.
TEST(AboutBox, AnErrorOpeningTheMailLinkIsShownAndTheBoxStaysOpen) {
    struct RefusingShell : core::Shell {
        std::uintptr_t ShellExecute(const core::ShellRequest& /*request*/) override {
            throw std::runtime_error("No mail program");
        }
    } shell;
    TAboutBox box{shell};
    std::vector<QString> errors;
    bool openAfterClick = false;
    ModalWatch<TAboutBox> watch([&](TAboutBox& open) {
        ModalWatch<QMessageBox> error([&](QMessageBox& shown) {
            errors.push_back(shown.windowTitle() + ": " + shown.text());
            // Ends the error box's loop, so that the mouse click below can return and the About
            // box can be looked at.
            shown.done(0);
        });
        QTest::mouseClick(open.findChild<QLabel*>("Label4"), Qt::LeftButton);
        openAfterClick = open.isVisible();
        open.accept();
    });
    box.controller().ShowModal();
    // The title is the program's name, and the message gains a full stop: "No mail program" is
    // shown as "No mail program."
    EXPECT_EQ(errors, std::vector<QString>{"Zelvar: No mail program."});
    EXPECT_TRUE(openAfterClick);
}

TEST_F(AboutBoxTest, TheLinkTurnsBlackOnItAndBlueOnlyOverTheBareBox) {
    // A point with no control under it. moveTo checks this, so a change of the layout that covers
    // the point fails there and not as a puzzling colour.
    const QPoint bare(120, 45);
    const QPoint overLabel1 = label("Label1").geometry().center();
    const QPoint overImage = label("Image1").geometry().center();
    const QPoint overLink = link().geometry().center();
    std::vector<QColor> colours;
    const auto moveTo = [&](TAboutBox& open, QPoint where) {
        // Both sides are booleans: no child under the point exactly when it is the bare one. This
        // covers the three other points as well, which must lie on a control.
        ASSERT_EQ(open.childAt(where) == nullptr, where == bare);
        QTest::mouseMove(&open, where);
        colours.push_back(linkColour());
    };

    // The first showing gives blue at the start, black on the link, and black still over the label
    // and the image, as leaving the link for another control does not reset it.
    showAndAct([&](TAboutBox& open) {
        colours.push_back(linkColour());
        moveTo(open, overLink);
        moveTo(open, overLabel1);
        moveTo(open, overImage);
        open.accept();
    });
    // Closed while black: the next showing starts black.
    showAndAct([&](TAboutBox& open) {
        colours.push_back(linkColour());
        // The second showing starts black and stays so over the label. Only the bare box turns the
        // link blue, and the link itself makes it black again.
        moveTo(open, overLabel1);
        moveTo(open, bare);
        moveTo(open, overLink);
        open.accept();
    });
    const QColor blue(Qt::blue);
    const QColor black(Qt::black);
    // Four colours from each showing, in order; the single blue in the second half belongs to the
    // bare point.
    EXPECT_EQ(colours, (std::vector<QColor>{blue, black, black, black, black, black, blue, black}));
}

}  // namespace
}  // namespace zelvar::ui
