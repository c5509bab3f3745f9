#include "qt/ui/application.h"

#include <gtest/gtest.h>
#include <QCloseEvent>
#include <QWidget>
#include <stdexcept>

#include "tests/qt/ui/modal_boxes.h"

namespace zelvar::ui {
namespace {

// A window whose handlers raise, as a handler does when the platform fails.
class RaisingWindow : public QWidget {
public:
    bool raiseOnClose = true;
    int handled = 0;

protected:
    void customEvent(QEvent*) override {
        ++handled;
        throw std::runtime_error("'7 ' is not a valid integer value");
    }
    void closeEvent(QCloseEvent* event) override {
        if (raiseOnClose) {
            throw std::runtime_error("Failed to set data for 'Vyp'");
        }
        event->accept();
    }
};

TEST(TApplication, IsNamedZelvarAndEndsOnlyWhenTheMainWindowCloses) {
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Zelvar"));
    EXPECT_FALSE(QGuiApplication::quitOnLastWindowClosed());
}

TEST(TApplication, AnErrorInAHandlerIsShownAndTheProgramGoesOn) {
    zelvar::testing::ModalBoxes boxes;
    RaisingWindow window;
    window.show();
    // An event of the program's own: a mouse event would carry the error
    // through Qt's input handling, which is built without exception support
    // and leaks what it does not unwind (the handlers that input reaches run
    // Guarded for that reason).
    QEvent event(QEvent::User);
    QApplication::sendEvent(&window, &event);
    QApplication::sendEvent(&window, &event);

    EXPECT_EQ(window.handled, 2);
    ASSERT_EQ(boxes.seen().size(), 2U);
    EXPECT_EQ(boxes.seen()[0].title, QStringLiteral("Zelvar"));
    EXPECT_EQ(boxes.seen()[0].text, QStringLiteral("'7 ' is not a valid integer value."));
    EXPECT_EQ(boxes.seen()[0].icon, QMessageBox::Critical);
}

TEST(TApplication, AnErrorInACloseKeepsTheWindowOpen) {
    zelvar::testing::ModalBoxes boxes;
    RaisingWindow window;
    window.show();
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    ASSERT_EQ(boxes.seen().size(), 1U);
    EXPECT_EQ(boxes.seen()[0].text, QStringLiteral("Failed to set data for 'Vyp'"));

    window.raiseOnClose = false;
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace zelvar::ui
