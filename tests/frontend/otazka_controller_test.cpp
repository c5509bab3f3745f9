// The confirmation's handlers on their controller: the countdown, the
// answer, the hidden ticks, and the protocol the shutdown sequence reads.
#include "frontend/otazka_controller.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/fakes/event_log.h"
#include "tests/fakes/recording_dialog_views.h"

namespace zelvar::frontend {
namespace {

// Each test starts after the Create event and before any Show, with the count at 11. No clock
// runs: time passes only through tick(), one Timer event a second.
class OtazkaTest : public ::testing::Test {
protected:
    OtazkaTest() { otazka.Handle("Otazka", form::Event::Create); }

    void tick(int times) {
        for (int i = 0; i < times; ++i) {
            otazka.Handle("Timer1", form::Event::Timer);
        }
    }

    // The order of these three matters: the view is built on the log and the controller on the
    // view, so each must be declared after what it uses.
    fakes::EventLog log;
    fakes::RecordingOtazkaView view{log};
    OtazkaController otazka{view};
};

TEST_F(OtazkaTest, EveryShowingStartsWithTheAnswerFalseAndShowsTheTenOfTheFirstTick) {
    EXPECT_EQ(otazka.OdpocetValue(), 11);
    EXPECT_EQ(view.text("casdo"), "0 s") << "the creation's text until a showing";
    // Leaves the state of an earlier showing behind: an answer of true and, after 30 ticks from
    // 11, a count of -19. The Show event has to clear both.
    view.setText("cancel", "true");
    tick(30);
    otazka.Handle("Otazka", form::Event::Show);
    EXPECT_EQ(otazka.cancelCaption(), "false");
    EXPECT_EQ(otazka.OdpocetValue(), 11);
    // The text runs one ahead of the count: it already reads 10 while the count is 11, so the
    // first tick brings the count to 10 and leaves the text as it is.
    EXPECT_EQ(view.text("casdo"), "10");
}

TEST_F(OtazkaTest, CountsTenSecondsDownAndAsksToCloseAtZeroOnly) {
    otazka.Handle("Otazka", form::Event::Show);
    std::vector<std::string> shown;
    // Eleven ticks, not ten, take the count from 11 to 0, and the close request may come only with
    // the last of them.
    for (int second = 0; second < 11; ++second) {
        EXPECT_EQ(view.closeRequests, 0) << "before the tick that reaches 0";
        tick(1);
        shown.push_back(view.text("casdo"));
    }
    EXPECT_EQ(shown,
              (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}));
    EXPECT_EQ(view.closeRequests, 1);
    EXPECT_EQ(otazka.cancelCaption(), "false");
}

TEST_F(OtazkaTest, ZrusitAnswersTrueAndNothingElseDoes) {
    otazka.Handle("Otazka", form::Event::Show);
    tick(3);
    EXPECT_EQ(otazka.cancelCaption(), "false") << "the countdown, the close box";
    otazka.Handle("Button1", form::Event::Click);
    EXPECT_EQ(otazka.cancelCaption(), "true");
    EXPECT_EQ(view.closeRequests, 0) << "the button's modal result ends the wait";
    // A tick that comes before the wait has ended keeps the answer.
    tick(8);
    // Three ticks and these eight make eleven, so the count reaches 0 after the click. It still
    // asks to close, but must not set the answer back to false.
    EXPECT_EQ(view.closeRequests, 1);
    EXPECT_EQ(otazka.cancelCaption(), "true");
}

TEST_F(OtazkaTest, CountsOnBelowZeroWhileHiddenAndAsksToCloseOnceOnTheWay) {
    tick(13);
    EXPECT_EQ(otazka.OdpocetValue(), -2);
    EXPECT_EQ(view.text("casdo"), "-2");
    // The eleventh tick reaches 0 and asks; the two after it, at -1 and -2, must not ask again.
    EXPECT_EQ(view.closeRequests, 1) << "at 0, which changes nothing while hidden";
    EXPECT_FALSE(view.closedWhileShown);
}

TEST_F(OtazkaTest, TheShutdownSequenceShowsItModallyAndReadsItsAnswer) {
    int shownInside = 0;
    // Plays the toolkit and the user during the modal wait. Show has to come before the click,
    // since it resets the answer to false.
    view.whileShown = [&] {
        ++shownInside;
        otazka.Handle("Otazka", form::Event::Show);
        otazka.Handle("Button1", form::Event::Click);
    };
    otazka.ShowModal();
    EXPECT_EQ(shownInside, 1);
    EXPECT_FALSE(view.shown);
    EXPECT_EQ(otazka.cancelCaption(), "true");
}

}  // namespace
}  // namespace zelvar::frontend
