// The notices of the settings file: a line on stderr each, and the first one
// that finds the icon in a tray also as the icon's message.
#include "qt/platform/tray_notices.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/fakes/fake_tray.h"

namespace zelvar::platform {
namespace {

using Messages = std::vector<std::pair<QString, QString>>;

// Captures around a single call, so that each expectation sees the output of its own notice alone.
// The capture has to be ended before the next one begins.
std::string notify(TrayNotices& notices, const std::string& text) {
    testing::internal::CaptureStderr();
    notices.notify(text);
    return testing::internal::GetCapturedStderr();
}

TEST(TrayNotices, EachGoesToStderrAndTheFirstOneAlsoBesideTheIcon) {
    fakes::FakeTray tray;
    tray.show();
    TrayNotices notices(tray, QStringLiteral("Zelvar"));

    EXPECT_EQ(notify(notices, "V súbore sú riadky, ktorým Zelvar nerozumie (4)."),
              "zelvar: V súbore sú riadky, ktorým Zelvar nerozumie (4).\n");
    // The break becomes a space, which keeps one notice on one line of stderr.
    EXPECT_EQ(notify(notices, "a path with a\nline break"), "zelvar: a path with a line break\n");

    // The second notice is missing here, since the first has already used the one message beside
    // the icon.
    EXPECT_EQ(tray.messages,
              (Messages{{QStringLiteral("Zelvar"),
                         QString::fromUtf8("V súbore sú riadky, ktorým Zelvar nerozumie (4).")}}));
}

TEST(TrayNotices, WithoutATrayTheFirstNoticeThatFindsOneIsShownThere) {
    fakes::FakeTray tray(false);
    tray.show();
    TrayNotices notices(tray, QStringLiteral("Zelvar"));
    EXPECT_EQ(notify(notices, "first"), "zelvar: first\n");
    // A notice that finds no tray goes to stderr only and does not use up the message, so "second"
    // can still take it once the tray is available; "third" then comes too late.
    EXPECT_EQ(tray.messages, Messages{});

    tray.setAvailable(true);
    notify(notices, "second");
    notify(notices, "third");
    EXPECT_EQ(tray.messages, (Messages{{QStringLiteral("Zelvar"), QStringLiteral("second")}}));
}

}  // namespace
}  // namespace zelvar::platform
