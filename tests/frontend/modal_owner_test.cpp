// What the program's dialogs and boxes are modal to.
#include "frontend/modal_owner.h"

#include <gtest/gtest.h>

namespace zelvar::frontend {
namespace {

struct Window {
    const char* name;
};

Window mainWindow{"Form1"};
Window otherMain{"Form1 of the next test"};
Window box{"a box on top"};

TEST(ModalOwner, TheWindowWaitingOnTopElseTheMainWindow) {
    const struct {
        Window* main;
        Window* waitingOnTop;
        Window* expected;
    } cases[] = {
        {nullptr, nullptr, nullptr},
        {&mainWindow, nullptr, &mainWindow},
        {&mainWindow, &box, &box},
        // A toolkit that knows its modal windows without the main window.
        {nullptr, &box, &box},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(::testing::Message() << (item.main ? item.main->name : "no main window")
                                          << ", " << (item.waitingOnTop ? "a box" : "no box"));
        ModalOwner<Window*> owner;
        if (item.main != nullptr) {
            owner.setMainWindow(item.main);
        }
        EXPECT_EQ(owner.owner(item.waitingOnTop), item.expected);
    }
}

TEST(ModalOwner, OnlyTheMainWindowItselfIsForgotten) {
    ModalOwner<Window*> owner;
    owner.setMainWindow(&mainWindow);
    owner.forgetMainWindow(&box);
    EXPECT_EQ(owner.owner<Window*>(nullptr), &mainWindow) << "another window went";

    // The next main window is made before the one before has gone.
    owner.setMainWindow(&otherMain);
    owner.forgetMainWindow(&mainWindow);
    EXPECT_EQ(owner.owner<Window*>(nullptr), &otherMain);

    owner.forgetMainWindow(&otherMain);
    EXPECT_EQ(owner.mainWindow(), nullptr);
    EXPECT_EQ(owner.owner<Window*>(nullptr), nullptr);
}

}  // namespace
}  // namespace zelvar::frontend
