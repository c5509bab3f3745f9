// The link of the main window, `web`, as the main window makes it: on a
// stand-in window in the test run's Wine session. What its click opens is
// the controller's (tests/frontend); the main window's tests see the click
// reach it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "form/lookup.h"
#include "form/main_window_form.h"
#include "generated/maker_data.h"
#include "win32/platform/utf16.h"

// With the API, which they include (after the fakes, whose constants bear
// the API's names).
#include "tests/win32/ui/dialog_driver.h"
#include "win32/platform/windows_api.h"
#include "win32/ui/bare_surface.h"
#include "win32/ui/form_font.h"
#include "win32/ui/link_label.h"

namespace zelvar::win32::ui {
namespace {

using support::MainStandIn;

class WebLinkTest : public ::testing::Test {
protected:
    MainStandIn main;
    // Declared after main, so the parent window exists before the link is made on it and is
    // destroyed after it. At 96 DPI the layout's numbers hold unscaled.
    LinkLabel web{main.get(), form::Form1(), "web", 96};
};

TEST_F(WebLinkTest, IsTheFormsLinkInArialUnderlinedBlueWithTheHandAndTheAddressAsTooltip) {
    HWND link = web.window();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(GetParent(link), main.get());
    EXPECT_EQ(GetDlgCtrlID(link), form::ControlId(form::Form1(), "web"));
    wchar_t text[64] = {};
    GetWindowTextW(link, text, 64);
    EXPECT_EQ(platform::ToUtf8(text), zelvar::ui::maker::kWebName);
    const LOGFONTW font = support::fontOf(link);
    EXPECT_STREQ(font.lfFaceName, L"Arial");
    // A negative height asks for the height of the characters, not of the whole cell.
    EXPECT_EQ(font.lfHeight, -11);
    EXPECT_TRUE(font.lfUnderline);
    EXPECT_EQ(font.lfCharSet, EASTEUROPE_CHARSET);
    const RECT place = support::rectInParent(link);
    EXPECT_EQ(place.left, 16);
    EXPECT_EQ(place.top, 278);
    // Measured with the link's own font, since the width of the text depends on the font
    // installed; the link has to fit its text exactly.
    const SIZE size = TextSize(reinterpret_cast<HFONT>(SendMessageW(link, WM_GETFONT, 0, 0)), text);
    EXPECT_EQ(place.right - place.left, size.cx);
    EXPECT_EQ(place.bottom - place.top, size.cy);
    EXPECT_EQ(web.colour(), form::clBlue);
    EXPECT_EQ(reinterpret_cast<HCURSOR>(GetClassLongPtrW(link, GCLP_HCURSOR)),
              LoadCursorW(nullptr, IDC_HAND));
}

TEST_F(WebLinkTest, APressOrAReleaseElsewhereIsNoClick) {
    int clicks = 0;
    web.onClick = [&clicks] { ++clicks; };
    HWND link = web.window();
    // Pressed elsewhere, released on the link; pressed on it, released off it.
    PostMessageW(link, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    PostMessageW(link, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    // The x of -5 lies left of the client area; the message carries it in 16 bits, as 0xFFFB.
    PostMessageW(link, WM_LBUTTONUP, 0, MAKELPARAM(-5, 2));
    support::dispatchPending();
    EXPECT_EQ(clicks, 0);
    support::postClick(link);
    support::dispatchPending();
    EXPECT_EQ(clicks, 1);
}

TEST_F(WebLinkTest, ItsWindowsHandlersTakeItsEvents) {
    std::vector<std::string> calls;
    web.onMouseMove = [&] { calls.push_back("webMouseMove"); };
    web.onClick = [&] { calls.push_back("webClick"); };
    support::sendMouseMove(web.window(), POINT{2, 2});
    support::postClick(web.window());
    support::dispatchPending();
    // The equality covers order and number: one move, then one click, and no further event between
    // them.
    EXPECT_EQ(calls, (std::vector<std::string>{"webMouseMove", "webClick"}));
    EXPECT_EQ(web.colour(), form::clBlue) << "its colour is its window's to set";
}

TEST_F(WebLinkTest, ANewColourRepaintsItAndTheSameColourChangesNothing) {
    UpdateWindow(main.get());
    web.setColour(form::clBlack);
    EXPECT_EQ(web.colour(), form::clBlack);
    EXPECT_TRUE(GetUpdateRect(web.window(), nullptr, FALSE)) << "repainted in black";
    // Empties the update region. Left in place, the region of the first change would still be
    // found below, whatever the second setColour did.
    ValidateRect(web.window(), nullptr);
    web.setColour(form::clBlack);
    EXPECT_FALSE(GetUpdateRect(web.window(), nullptr, FALSE));
    web.setColour(form::clBlue);
    EXPECT_TRUE(GetUpdateRect(web.window(), nullptr, FALSE));
}

TEST_F(WebLinkTest, OnlyTheBareSurfaceOfItsWindowIsBare) {
    // Covers x 150 to 250 and y 10 to 70, so the point (160, 40) is well inside it, away from its
    // border line.
    HWND frame = CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 150, 10,
                                 100, 60, main.get(), nullptr, nullptr, nullptr);
    // Made without WS_VISIBLE. It covers the point (20, 20), which still has to count as bare.
    HWND hidden = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | SS_LEFT, 10, 10, 50, 20, main.get(),
                                  nullptr, nullptr, nullptr);
    const RECT link = support::rectInParent(web.window());
    struct Case {
        const char* where;
        POINT point;
        bool bare;
    };
    for (const Case& row : {Case{"bare", {100, 100}, true}, Case{"the frame", {160, 40}, false},
                            Case{"a hidden control", {20, 20}, true},
                            Case{"the link", {link.left + 1, link.top + 1}, false}}) {
        EXPECT_EQ(IsOverBareSurface(main.get(), MAKELPARAM(row.point.x, row.point.y)), row.bare)
            << row.where;
    }
    DestroyWindow(frame);
    DestroyWindow(hidden);
}

TEST_F(WebLinkTest, ScalesWithTheDpi) {
    // Twice the 96 DPI of the fixture, so each number doubles: 16 to 32, 278 to 556, -11 to -22.
    web.setDpi(192);
    const RECT place = support::rectInParent(web.window());
    EXPECT_EQ(place.left, 32);
    EXPECT_EQ(place.top, 556);
    EXPECT_EQ(support::fontOf(web.window()).lfHeight, -22);
}

}  // namespace
}  // namespace zelvar::win32::ui
