// One box at a time for each entry of the tray menu, however fast its
// choices come: a box waits in a nested loop, where the next choices run.
#include "frontend/menu_entry_boxes.h"

#include <gtest/gtest.h>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zelvar::frontend {
namespace {

class MenuEntryBoxesTest : public ::testing::Test {
protected:
    // A choice of the entry whose handler shows a box; inside the box's wait,
    // a loop of its own, runs whatever the loop takes next.
    void chooseShowingABox(const std::string& entry, const std::function<void()>& inTheBox = {}) {
        RunMenuEntry(entry, [&] {
            handled.push_back(entry);
            const EntryBox waiting;
            const OutsideMenuEntries boxLoop;
            if (inTheBox) {
                inTheBox();
            }
        });
    }

    std::vector<std::string> handled;
};

TEST_F(MenuEntryBoxesTest, AChoiceWhileTheEntrysBoxWaitsIsDroppedAndOthersRun) {
    chooseShowingABox("Aktivova1", [&] {
        for (int i = 0; i < 1000; ++i) {
            chooseShowingABox("Aktivova1");
        }
        chooseShowingABox("Koniec1");
        RunMenuEntry("Obnovi1", [&] { handled.push_back("Obnovi1"); });
    });
    EXPECT_EQ(handled, (std::vector<std::string>{"Aktivova1", "Koniec1", "Obnovi1"}));

    // Once it has closed, the entry shows its box again.
    chooseShowingABox("Aktivova1");
    EXPECT_EQ(handled.back(), "Aktivova1");
    EXPECT_EQ(handled.size(), 4U);
}

TEST_F(MenuEntryBoxesTest, AWindowsOwnLoopIsNoPartOfTheChoiceThatOpenedIt) {
    // "O programe..." waits in the About box's loop, not in a box: choosing it
    // there again runs, and only the box that this choice shows counts.
    RunMenuEntry("Oprograme1", [&] {
        handled.push_back("Oprograme1");
        const OutsideMenuEntries aboutBoxLoop;
        chooseShowingABox("Oprograme1", [&] { chooseShowingABox("Oprograme1"); });
        chooseShowingABox("Oprograme1");
    });
    EXPECT_EQ(handled, (std::vector<std::string>{"Oprograme1", "Oprograme1", "Oprograme1"}));
}

TEST_F(MenuEntryBoxesTest, ABoxOfNoChoiceHoldsNoEntryBack) {
    // As the schedule's tick shows one.
    const EntryBox tickBox;
    const OutsideMenuEntries boxLoop;
    chooseShowingABox("Aktivova1", [&] { chooseShowingABox("Aktivova1"); });
    chooseShowingABox("Aktivova1");
    EXPECT_EQ(handled, (std::vector<std::string>{"Aktivova1", "Aktivova1"}));
}

TEST_F(MenuEntryBoxesTest, AHandlerThatThrowsLeavesTheEntryFree) {
    EXPECT_THROW(RunMenuEntry("Koniec1",
                              [&] {
                                  const EntryBox waiting;
                                  throw std::runtime_error("Failed to set data for 'Vyp'");
                              }),
                 std::runtime_error);
    chooseShowingABox("Koniec1", [&] { chooseShowingABox("Koniec1"); });
    EXPECT_EQ(handled, std::vector<std::string>{"Koniec1"});
}

}  // namespace
}  // namespace zelvar::frontend
