#include "ui/application.h"

#include <gtest/gtest.h>
#include <QCloseEvent>
#include <QWidget>
#include <stdexcept>

#include "tests/ui/modal_boxes.h"

namespace zelvar::ui {
namespace {

// A window whose handlers raise, as a handler does when the platform fails.
class RaisingWindow : public QWidget {
public:
    bool raiseOnClose = true;
    int handled = 0;

protected:
    void mousePressEvent(QMouseEvent*) override {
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
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &press);
    QApplication::sendEvent(&window, &press);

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
