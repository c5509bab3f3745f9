/*
 * Follows an error from the handler that raises it to the box the user sees. Guarded catches what
 * a handler throws, HandleException shows it in a message box, and ExceptionMessageText decides
 * whether the shown text gets a full stop. The boxes are modal, so each test that opens one makes
 * its ModalBoxes first, and reads from seen() afterwards what was shown, in the order of showing.
 */
#include "qt/ui/exception_handler.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <stdexcept>

#include "qt/ui/application_message_box.h"
#include "qt/ui/error_box.h"
#include "tests/qt/ui/modal_boxes.h"

namespace zelvar::ui {
namespace {

TEST(ExceptionMessageText, AddsAFullStopOnlyAfterACharacterThatSortsAfterIt) {
    struct Case {
        const char* message;
        const char* shown;
    };
    // The order is that of the character codes, with the full stop at 46. A slash is 47, and
    // digits and letters come later, so they get one; a dash is 45, and the comma, bracket,
    // apostrophe and blank are lower still. The full stop does not sort after itself, so it is not
    // doubled, and an empty message stays empty.
    const Case cases[] = {
        {"'7 ' is not a valid integer value", "'7 ' is not a valid integer value."},
        {"Invalid data type for 'Minuta'", "Invalid data type for 'Minuta'"},
        {"Failed to set data for 'Vyp'", "Failed to set data for 'Vyp'"},
        {"Cannot make a visible window modal", "Cannot make a visible window modal."},
        {"Ends with a full stop.", "Ends with a full stop."},
        {"Ends with a digit 7", "Ends with a digit 7."},
        {"Ends with a slash /", "Ends with a slash /."},
        {"Ends with a comma,", "Ends with a comma,"},
        {"Ends with a dash -", "Ends with a dash -"},
        {"Ends with a bracket)", "Ends with a bracket)"},
        {"Ends with a blank ", "Ends with a blank "},
        {"Končí na ť", "Končí na ť."},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(ExceptionMessageText(QString::fromUtf8(c.message)), QString::fromUtf8(c.shown));
    }
}

TEST(HandleException, ShowsTheMessageCaptionedZelvarWithTheStopIconAndOk) {
    zelvar::testing::ModalBoxes boxes;
    HandleException(std::runtime_error("'x' is not a valid integer value"));
    ASSERT_EQ(boxes.seen().size(), 1U);
    const zelvar::testing::SeenBox& box = boxes.seen().front();
    EXPECT_EQ(box.title, QStringLiteral("Zelvar"));
    EXPECT_EQ(box.text, QStringLiteral("'x' is not a valid integer value."));
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttons, QStringList{QStringLiteral("OK")});
}

// A text read from the settings file reaches the boxes; what looks like
// markup in it is shown as it is.
TEST(MessageBoxes, ShowTheirTextAsPlainText) {
    zelvar::testing::ModalBoxes boxes;
    HandleException(std::runtime_error("'<b>7</b>' is not a valid integer value"));
    ApplicationMessageBox().ShowMessage("<i>Zelvar</i> &amp;");
    showErrorBox();
    ASSERT_EQ(boxes.seen().size(), 3U);
    EXPECT_EQ(boxes.seen()[0].text, QStringLiteral("'<b>7</b>' is not a valid integer value."));
    EXPECT_EQ(boxes.seen()[1].text, QStringLiteral("<i>Zelvar</i> &amp;"));
    // The texts alone would prove nothing, since a box gives back the string it was set whichever
    // way it draws it. Qt's default format guesses from the content, and would draw the first two
    // as markup.
    for (const zelvar::testing::SeenBox& box : boxes.seen()) {
        EXPECT_EQ(box.textFormat, Qt::PlainText) << box.text.toStdString();
    }
}

TEST(Guarded, AnErrorEndsTheHandlerAndIsShown) {
    zelvar::testing::ModalBoxes boxes;
    bool after = false;
    // Guarded only wraps the handler; the brackets at the end run it. That the test gets past this
    // statement shows that the error does not leave the wrapper.
    Guarded([&after] {
        throw std::runtime_error("Failed to set data for 'Vyp'");
        after = true;  // NOLINT: never reached
    })();
    EXPECT_FALSE(after);
    ASSERT_EQ(boxes.seen().size(), 1U);
    EXPECT_EQ(boxes.seen().front().text, QStringLiteral("Failed to set data for 'Vyp'"));
}

}  // namespace
}  // namespace zelvar::ui
