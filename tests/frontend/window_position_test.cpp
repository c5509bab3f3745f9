// The main window's position in its normal state over a frame set by hand:
// what Left and Top answer in each state of the window, and where setting
// them moves the frame.
#include "frontend/window_position.h"

#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace zelvar::frontend {
namespace {

// A frame that is where a test puts it; it tells its position only while
// shown in the normal state and on a server that tells it.
class HandFrame : public WindowFrame {
public:
    std::optional<form::Point> normalFramePosition() const override {
        if (onScreenNormally && serverTells) {
            return at;
        }
        return std::nullopt;
    }
    void moveFrame(form::Point position) override {
        at = position;
        moves.push_back(position);
    }

    form::Point at{};
    bool onScreenNormally = false;
    bool serverTells = true;
    std::vector<form::Point> moves;
};

constexpr form::Point kDesign{285, 227};

TEST(WindowPosition, AnswersTheDesignPositionUntilShownThenTheLiveOne) {
    HandFrame frame;
    const WindowPosition position(frame, kDesign);
    EXPECT_EQ(position.Left(), 285);
    EXPECT_EQ(position.Top(), 227);
    frame.onScreenNormally = true;
    frame.at = {120, 70};
    EXPECT_EQ(position.Left(), 120) << "not moved by the program";
    EXPECT_EQ(position.Top(), 70);
}

TEST(WindowPosition, KeepsWhereTheWindowLastStoodNormallyWhileMinimizedOrHidden) {
    HandFrame frame;
    WindowPosition position(frame, kDesign);
    frame.onScreenNormally = true;
    frame.at = {120, 70};
    position.frameMoved();
    // Minimized: the frame stands elsewhere (an icon's place, off the screen).
    frame.onScreenNormally = false;
    frame.at = {-32000, -32000};
    position.frameMoved();
    EXPECT_EQ(position.Left(), 120);
    EXPECT_EQ(position.Top(), 70);
}

TEST(WindowPosition, SettingEitherMovesTheRememberedPositionAndTheFrame) {
    HandFrame frame;
    WindowPosition position(frame, kDesign);
    position.setLeft(100);
    position.setTop(50);
    EXPECT_EQ(frame.moves, (std::vector<form::Point>{{100, 227}, {100, 50}}));
    EXPECT_EQ(position.Left(), 100);
    EXPECT_EQ(position.Top(), 50) << "hidden, the position given is the answer";
}

TEST(WindowPosition, WhereTheServerNeverTellsThePositionTheOneGivenStands) {
    HandFrame frame;
    frame.serverTells = false;
    WindowPosition position(frame, kDesign);
    frame.onScreenNormally = true;
    position.setLeft(100);
    position.setTop(50);
    // The user drags it; nothing is told of it.
    frame.at = {400, 300};
    position.frameMoved();
    EXPECT_EQ(position.Left(), 100);
    EXPECT_EQ(position.Top(), 50);
}

}  // namespace
}  // namespace zelvar::frontend
