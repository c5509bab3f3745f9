// The boxes as the user sees them: real message boxes in the test run's Wine
// session, looked at and closed by a hook on the test's thread as soon as
// they are shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win32/platform/utf16.h"
#include "win32/ui/application_message_box.h"
#include "win32/ui/exception_box.h"

// With the API, which it includes.
#include "tests/win32/support/box_watch.h"
#include "win32/platform/windows_api.h"

namespace zelvar::win32::ui {
namespace {

using support::BoxWatch;
using support::SeenBox;

// A top-level window to own the boxes.
class OwnerWindow {
public:
    OwnerWindow()
        : window_(CreateWindowExW(0, L"STATIC", L"Zelvar", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10,
                                  200, 100, nullptr, nullptr, nullptr, nullptr)) {}
    ~OwnerWindow() { DestroyWindow(window_); }
    HWND get() const { return window_; }
    core::WindowHandle handle() const { return reinterpret_cast<core::WindowHandle>(window_); }

private:
    HWND window_;
};

TEST(ExceptionBox, ShowsTheMessageCaptionedZelvarWithTheStopIconAndOk) {
    BoxWatch watch;
    ShowExceptionBox("'7 ' is not a valid integer value", 0);
    ShowExceptionBox("Invalid data type for 'Minuta'", 0);
    ASSERT_EQ(watch.seen().size(), 2U);
    const SeenBox& box = watch.seen()[0];
    EXPECT_EQ(box.caption, "Zelvar");
    EXPECT_EQ(box.texts, std::vector<std::string>{"'7 ' is not a valid integer value."});
    EXPECT_EQ(box.icon, LoadIconW(nullptr, IDI_HAND));
    EXPECT_EQ(box.buttons, std::vector<int>{IDOK});
    EXPECT_EQ(box.owner, nullptr);
    // A message ending in a quote gets no full stop.
    EXPECT_EQ(watch.seen()[1].texts, std::vector<std::string>{"Invalid data type for 'Minuta'"});
}

TEST(ExceptionBox, IsModalToItsOwnerAndShowsSlovakTexts) {
    OwnerWindow owner;
    BoxWatch watch;
    ShowExceptionBox("Nedá sa uložiť", owner.handle());
    ASSERT_EQ(watch.seen().size(), 1U);
    EXPECT_EQ(watch.seen()[0].owner, owner.get());
    EXPECT_EQ(watch.seen()[0].texts, std::vector<std::string>{"Nedá sa uložiť."});
}

TEST(ApplicationMessageBox, ShowsTheTextCaptionedZelvarWithoutIconAndWithOk) {
    OwnerWindow owner;
    BoxWatch watch;
    ApplicationMessageBox messages;
    messages.ShowMessage(
        "Systém Windows je spustený dlhšie ako čas, za ktorý sa má vypnúť. Prosím, opravte sa.");
    messages.setOwner(owner.handle());
    messages.ShowMessage("Druhá");
    ASSERT_EQ(watch.seen().size(), 2U);
    const SeenBox& box = watch.seen()[0];
    EXPECT_EQ(box.caption, "Zelvar");
    EXPECT_EQ(box.texts, std::vector<std::string>{"Systém Windows je spustený dlhšie ako čas, za "
                                                  "ktorý sa má vypnúť. Prosím, opravte sa."});
    EXPECT_EQ(box.icon, nullptr);
    EXPECT_EQ(box.buttons, std::vector<int>{IDOK});
    EXPECT_EQ(box.owner, nullptr);
    EXPECT_EQ(watch.seen()[1].owner, owner.get());
}

}  // namespace
}  // namespace zelvar::win32::ui
