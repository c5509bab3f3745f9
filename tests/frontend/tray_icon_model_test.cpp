// TrayIcon1 over a recording toolkit: what enters the tray at start and in
// which order, the blinking, the hint, and what a command of the menu or the
// double click hands on to the window.
#include "frontend/tray_icon_model.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "form/tray_icon_form.h"

namespace zelvar::frontend {
namespace {

// Writes down every call of the model, in order, one line each.
class RecordingTray : public TrayIconHooks, public TrayIconEvents {
public:
    std::vector<std::string> calls;

    void AddMenuEntry(const form::MenuItem& item, unsigned command) override {
        calls.push_back("entry " + std::string(item.name) + " " + std::string(item.caption) + " " +
                        std::to_string(command));
    }
    void AddMenuSeparator(const form::MenuItem& item) override {
        calls.push_back("separator " + std::string(item.name));
    }
    void ShowIcon(int picture, std::string_view hint) override {
        calls.push_back("icon " + std::to_string(picture) + " " + std::string(hint));
    }
    void ShowPicture(int picture) override {
        calls.push_back("picture " + std::to_string(picture));
    }
    void ShowHint(std::string_view hint) override { calls.push_back("hint " + std::string(hint)); }
    void StartCycleTimer(int period) override {
        calls.push_back("timer " + std::to_string(period));
    }
    void MenuChosen(std::string_view item) override {
        calls.push_back("chosen " + std::string(item));
    }
    void OnDblClick() override { calls.push_back("double click"); }
};

class TrayIconModelTest : public testing::Test {
protected:
    TrayIconModelTest() {
        model.Created();
        tray.calls.clear();
    }
    RecordingTray tray;
    TrayIconModel model{tray, tray};
};

TEST(TrayIconModelStart, BuildsTheFormsMenuThenShowsTheCrossWithTheHintThenBlinks) {
    RecordingTray tray;
    TrayIconModel model(tray, tray);
    EXPECT_TRUE(tray.calls.empty());
    model.Created();
    const std::vector<std::string> expected{
        "entry Obnovi1 Obnoviť 1",
        "separator N3",
        "entry Oprograme1 O programe... 3",
        "separator N2",
        "entry Aktivova1 Aktivovať 5",
        "entry Deaktivova1 Deaktivovať 6",
        "separator N1",
        "entry Koniec1 Koniec 8",
        "icon 0 Zelvar",
        "timer 800",
    };
    EXPECT_EQ(tray.calls, expected);
    EXPECT_EQ(model.IconIndex(), 0);
    EXPECT_EQ(model.Hint(), "Zelvar");
}

TEST_F(TrayIconModelTest, EveryStepShowsTheOtherPictureAndAfterTheLastTheFirst) {
    for (int step = 0; step < 5; ++step) {
        model.CycleTimerTimer();
    }
    const std::vector<std::string> expected{"picture 1", "picture 0", "picture 1", "picture 0",
                                            "picture 1"};
    EXPECT_EQ(tray.calls, expected);
    EXPECT_EQ(model.IconIndex(), 1);
}

TEST_F(TrayIconModelTest, ANewHintReachesTheTrayAtOnceAndTheSameOneNotAgain) {
    model.setHint("0h 12m 5s");
    model.setHint("0h 12m 5s");
    model.setHint("0h 12m 4s");
    model.setHint("0h 12m 4s");
    model.CycleTimerTimer();
    const std::vector<std::string> expected{"hint 0h 12m 5s", "hint 0h 12m 4s", "picture 1"};
    EXPECT_EQ(tray.calls, expected);
    EXPECT_EQ(model.Hint(), "0h 12m 4s");
    // The form's first hint counts as the one shown.
    TrayIconModel fresh(tray, tray);
    fresh.Created();
    tray.calls.clear();
    fresh.setHint("Zelvar");
    EXPECT_TRUE(tray.calls.empty());
}

TEST_F(TrayIconModelTest, EachEntrysCommandHandsOnItsOwnNameOnly) {
    for (const char* entry : {"Obnovi1", "Oprograme1", "Aktivova1", "Deaktivova1", "Koniec1"}) {
        SCOPED_TRACE(entry);
        tray.calls.clear();
        model.Chosen(TrayIconModel::CommandOf(entry));
        EXPECT_EQ(tray.calls, std::vector<std::string>{"chosen " + std::string(entry)});
    }
}

TEST_F(TrayIconModelTest, ACommandOfNoEntryOrOfASeparatorHandsOnNothing) {
    const unsigned past = static_cast<unsigned>(form::TrayIcon1().menu.size()) + 1;
    for (const unsigned command :
         {0U, TrayIconModel::CommandOf("N1"), TrayIconModel::CommandOf("N3"), past, 0x100U}) {
        model.Chosen(command);
    }
    EXPECT_TRUE(tray.calls.empty());
    EXPECT_THROW(TrayIconModel::CommandOf("Zatvor1"), std::out_of_range);
}

TEST_F(TrayIconModelTest, TheDoubleClickIsHandedOnAsItself) {
    model.DoubleClicked();
    EXPECT_EQ(tray.calls, std::vector<std::string>{"double click"});
}

TEST(TrayIconModelEnd, AChosenEntrysHandlerMayDestroyTheIcon) {
    class Ending : public RecordingTray {
    public:
        std::unique_ptr<TrayIconModel> model;
        void MenuChosen(std::string_view item) override {
            RecordingTray::MenuChosen(item);
            model.reset();
        }
    } ending;
    ending.model = std::make_unique<TrayIconModel>(ending, ending);
    ending.model->Created();
    ending.calls.clear();
    ending.model->Chosen(TrayIconModel::CommandOf("Koniec1"));
    EXPECT_EQ(ending.model, nullptr);
    EXPECT_EQ(ending.calls, std::vector<std::string>{"chosen Koniec1"});
}

}  // namespace
}  // namespace zelvar::frontend
