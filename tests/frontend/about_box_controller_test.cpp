// The About box's handlers on their controller: the mail link, its hover
// colours and the modal showing.
#include "frontend/about_box_controller.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/fakes/event_log.h"
#include "tests/fakes/recording_dialog_views.h"
#include "tests/fakes/recording_platform.h"

namespace zelvar::frontend {
namespace {

class AboutBoxTest : public ::testing::Test {
protected:
    fakes::EventLog log;
    fakes::RecordingShell shell{log};
    fakes::RecordingAboutBoxView view{log};
    const form::MakerData maker{.name = "Jana",
                                .year = "2025",
                                .webName = "example.sk",
                                .webAddress = "https://www.example.sk/",
                                .email = "jana@example.sk"};
    AboutBoxController about{view, shell, maker};
};

TEST_F(AboutBoxTest, ShowsModallyAndAnswersTheModalResult) {
    view.result = form::ModalResult::Cancel;
    EXPECT_EQ(about.ShowModal(), form::ModalResult::Cancel);
    view.result = form::ModalResult::Ok;
    EXPECT_EQ(about.ShowModal(), form::ModalResult::Ok);
}

TEST_F(AboutBoxTest, AskedForWhileOpenItRefusesAndStaysOpen) {
    bool stillOpen = false;
    view.whileShown = [&] {
        EXPECT_THROW(about.ShowModal(), std::runtime_error);
        stillOpen = view.shown;
    };
    about.ShowModal();
    EXPECT_TRUE(stillOpen);
    try {
        view.shown = true;
        about.ShowModal();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Cannot make a visible window modal");
    }
}

TEST_F(AboutBoxTest, TheMailLinkOpensMailtoAndAnswersAFailureBelow35) {
    struct Case {
        std::uintptr_t result;
        bool errorBox;
    };
    for (const Case& c : {Case{0, true}, Case{2, true}, Case{32, true}, Case{33, true},
                          Case{34, true}, Case{35, false}, Case{42, false}}) {
        SCOPED_TRACE(c.result);
        shell.requests.clear();
        shell.result = c.result;
        view.errorBoxes = 0;
        about.Handle("Label4", form::Event::Click);
        const core::ShellRequest expected{.owner = 0,
                                          .operation = "open",
                                          .file = "mailto:jana@example.sk",
                                          .parameters = "",
                                          .directory = "",
                                          .showCommand = core::SW_SHOWNORMAL};
        EXPECT_EQ(shell.requests, std::vector<core::ShellRequest>{expected});
        EXPECT_EQ(view.errorBoxes, c.errorBox ? 1 : 0);
    }
}

TEST_F(AboutBoxTest, AnErrorOpeningTheLinkIsShownAndEndsOnlyItsHandler) {
    struct RefusingShell : core::Shell {
        std::uintptr_t ShellExecute(const core::ShellRequest& /*request*/) override {
            throw std::runtime_error("No mail program");
        }
    } refusing;
    AboutBoxController failing(view, refusing, maker);
    failing.Handle("Label4", form::Event::Click);
    EXPECT_EQ(view.exceptions, std::vector<std::string>{"No mail program"});
    EXPECT_EQ(view.errorBoxes, 0);
}

TEST_F(AboutBoxTest, TheLinkTurnsBlackOnItAndBlueOnlyOverTheBareBox) {
    EXPECT_EQ(view.colour("Label4"), form::clBlue);
    about.Handle("Label4", form::Event::MouseMove);
    EXPECT_EQ(view.colour("Label4"), form::clBlack);
    for (const char* other : {"Image1", "Label1", "Button1"}) {
        about.Handle(other, form::Event::MouseMove);
    }
    EXPECT_EQ(view.colour("Label4"), form::clBlack) << "over the other controls";
    about.Handle("AboutBox", form::Event::MouseMove);
    EXPECT_EQ(view.colour("Label4"), form::clBlue);
    // It carries over to the next showing.
    about.Handle("Label4", form::Event::MouseMove);
    about.ShowModal();
    EXPECT_EQ(view.colour("Label4"), form::clBlack);
}

}  // namespace
}  // namespace zelvar::frontend
