// The spin boxes: nothing can be typed into them, and the keys and the arrow
// buttons step by one within the range.
#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "tests/fakes/event_log.h"
#include "tests/fakes/recording_platform.h"
#include "tests/win32/ui/win32_test_support.h"
#include "win32/platform/utf16.h"
#include "win32/ui/spin_edit.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32::ui {
namespace {

using testing::dispatchPending;
using testing::PointAt;
using testing::TestWindow;

// Drives a spin box for 0 to 23, starting at 5, through window messages, and checks its value, its
// text and the beeps it asks for. The helpers of the fixture send keys to the edit window, and
// mouse messages and repeat ticks to the arrows window, straight to their window procedures. No
// real input or waiting is involved, so a test decides exactly how many steps are requested.
// Notifications reach the box through its parent, which SetUp connects to it.
constexpr form::SpinSettings kHodina{
    .minimum = 0, .maximum = 23, .value = 5, .maxLength = 2, .editorEnabled = false};

class SpinEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        spin_ = std::make_unique<TSpinEdit>(window_.handle(), 200, beeper_, kHodina,
                                            RECT{10, 10, 59, 32});
        // Connected once spin_ exists, because the handler goes through that pointer each time it
        // is called.
        window_.notify = [this](const NMHDR& header) { return spin_->notify(header); };
        // Another window that can hold the focus, so a test can see the box take it.
        other_ = CreateWindowExW(0, L"BUTTON", L"other", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 80, 10,
                                 60, 24, window_.handle(), nullptr, nullptr, nullptr);
        dispatchPending();
    }
    void TearDown() override {
        // The box goes while its parent window still stands, and the messages left over are
        // delivered before the fixture ends.
        spin_.reset();
        dispatchPending();
    }

    std::string text() const {
        wchar_t buffer[16] = {};
        GetWindowTextW(spin_->edit(), buffer, 16);
        return platform::ToUtf8(buffer);
    }

    void key(WPARAM key) {
        // Sent past the message loop, so no WM_CHAR follows from TranslateMessage; tests that need
        // a character send it themselves.
        SendMessageW(spin_->edit(), WM_KEYDOWN, key, 1);
        // A repeat count of one, with the two top bits that mark a key that was down and is now
        // released.
        SendMessageW(spin_->edit(), WM_KEYUP, key, static_cast<LPARAM>(0xC0000001U));
    }

    // The arrows' client area: the upper half steps up, the lower down.
    POINT upArrow() const { return {arrowWidth() / 2, 3}; }
    POINT downArrow() const { return {arrowWidth() / 2, arrowHeight() - 3}; }
    int arrowWidth() const {
        RECT area{};
        GetClientRect(spin_->arrows(), &area);
        return area.right;
    }
    int arrowHeight() const {
        RECT area{};
        GetClientRect(spin_->arrows(), &area);
        return area.bottom;
    }
    // The points are client coordinates of the arrows window. It gets them even when they lie
    // outside it, as a window that has captured the mouse would.
    void mouse(UINT message, POINT at) {
        SendMessageW(spin_->arrows(), message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON,
                     PointAt(at.x, at.y));
    }
    // Stands in for the timer running out. The tests that use it do not serve the queue in
    // between, so no real tick adds a step.
    void repeatTick() { SendMessageW(spin_->arrows(), WM_TIMER, TSpinEdit::kRepeatTimer, 0); }

    // The order of these members matters: beeper_ is built with log_, and spin_ uses beeper_ and
    // window_, so each has to outlive the ones after it that use it.
    fakes::EventLog log_;
    fakes::RecordingBeeper beeper_{log_};
    TestWindow window_{200, 60};
    std::unique_ptr<TSpinEdit> spin_;
    HWND other_ = nullptr;
};

TEST_F(SpinEditTest, TypingPastingCuttingAndDeletingOnlyBeep) {
    struct Refused {
        const char* what;
        UINT message;
        WPARAM wParam;
    };
    const Refused refused[] = {
        {"a digit", WM_CHAR, L'7'},         {"a letter", WM_CHAR, L'č'},
        {"a blank", WM_CHAR, L' '},         {"Backspace", WM_CHAR, 0x08},
        {"Ctrl+V", WM_CHAR, 0x16},          {"Ctrl+X", WM_CHAR, 0x18},
        {"Ctrl+Z", WM_CHAR, 0x1A},          {"Delete", WM_KEYDOWN, VK_DELETE},
        {"the menu's Paste", WM_PASTE, 0},  {"the menu's Cut", WM_CUT, 0},
        {"the menu's Delete", WM_CLEAR, 0}, {"the menu's Undo", WM_UNDO, 0},
    };
    // Something to paste.
    if (OpenClipboard(window_.handle())) {
        EmptyClipboard();
        // Two digits and the terminating zero.
        HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, 3 * sizeof(wchar_t));
        wcscpy(static_cast<wchar_t*>(GlobalLock(memory)), L"12");
        GlobalUnlock(memory);
        // From here the memory belongs to the clipboard and must not be freed here.
        SetClipboardData(CF_UNICODETEXT, memory);
        CloseClipboard();
    }
    // With everything selected, Cut, Delete and Backspace would have something to remove; with an
    // empty selection an unchanged text would prove little.
    SendMessageW(spin_->edit(), EM_SETSEL, 0, -1);
    for (const Refused& refusal : refused) {
        SCOPED_TRACE(refusal.what);
        beeper_.types.clear();
        SendMessageW(spin_->edit(), refusal.message, refusal.wParam, 1);
        EXPECT_EQ(text(), "5");
        // Exactly one beep of type 0 for each refusal, counted afresh because the list is cleared
        // before every message.
        EXPECT_EQ(beeper_.types, (std::vector<std::uint32_t>{0}));
    }
    // Shift+Insert pastes without a character.
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    // A sent key message does not change the thread's keyboard state, so Shift is set by hand; the
    // high bit means that the key is down.
    keys[VK_SHIFT] = 0x80;
    SetKeyboardState(keys);
    beeper_.types.clear();
    key(VK_INSERT);
    // Shift is released again, or the messages that follow would still be taken as shifted.
    keys[VK_SHIFT] = 0;
    SetKeyboardState(keys);
    EXPECT_EQ(text(), "5");
    EXPECT_EQ(beeper_.types.size(), 1U);

    // Selecting and copying are no changes and do not beep.
    beeper_.types.clear();
    // The characters that Ctrl+A and Ctrl+C produce.
    SendMessageW(spin_->edit(), WM_CHAR, 0x01, 1);
    SendMessageW(spin_->edit(), WM_CHAR, 0x03, 1);
    EXPECT_TRUE(beeper_.types.empty());
    EXPECT_EQ(text(), "5");
}

TEST_F(SpinEditTest, ItsContextMenuOffersNoWayToChangeTheText) {
    // Has to exist before the message is sent, since an open menu keeps SendMessage from returning
    // until it is closed.
    testing::MenuCloser menus;
    SendMessageW(spin_->edit(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(spin_->edit()),
                 MAKELPARAM(60, 60));
    ASSERT_EQ(menus.menus().size(), 1U);
    const std::vector<testing::MenuItem> items = menus.menus().front();
    ASSERT_FALSE(items.empty());
    for (const testing::MenuItem& item : items) {
        const bool changesText = item.command == WM_UNDO || item.command == WM_CUT ||
                                 item.command == WM_PASTE || item.command == WM_CLEAR ||
                                 item.command == EM_UNDO;
        if (changesText) {
            EXPECT_FALSE(item.enabled) << item.caption;
        }
    }
    // Paste must be in the menu at all, otherwise the loop above could pass without having checked
    // any such entry.
    EXPECT_TRUE(std::any_of(items.begin(), items.end(),
                            [](const auto& item) { return item.command == WM_PASTE; }));
    EXPECT_EQ(text(), "5");
}

// The steps, the ends and the refusals are the model's (tests/frontend):
// here, that the keys and the texts set reach it and the box shows what it
// says.
TEST_F(SpinEditTest, TheKeysAndTheTextsSetReachTheModelAndTheBoxShowsThem) {
    key(VK_UP);
    EXPECT_EQ(spin_->Value(), 6);
    EXPECT_EQ(text(), "6");
    key(VK_DOWN);
    // Page Down neither steps nor beeps: the text stays at the 5 that the down key has just
    // restored.
    key(VK_NEXT);
    EXPECT_EQ(text(), "5");
    EXPECT_TRUE(beeper_.types.empty());

    spin_->setValue(30);
    EXPECT_EQ(text(), "23");
    // Setting the text does not pass through the refused keys, so this reaches the reading of the
    // number itself.
    SetWindowTextW(spin_->edit(), L"x");
    EXPECT_EQ(spin_->Value(), 0) << "a text that is no number reads as the minimum";
    SetWindowTextW(spin_->edit(), L"17");
    EXPECT_EQ(spin_->Value(), 17);
    // Another program may set the box's text past its range.
    SetWindowTextW(spin_->edit(), L"99");
    EXPECT_EQ(spin_->Value(), 23);
    EXPECT_EQ(text(), "23") << "the box shows the end of the range it reads";
}

TEST_F(SpinEditTest, AnArrowStepsOnItsReleaseOverItAndTakesTheFocus) {
    // The focus starts elsewhere, so finding it in the box after the press shows that the press
    // moved it.
    SetFocus(other_);
    mouse(WM_LBUTTONDOWN, upArrow());
    EXPECT_EQ(spin_->Value(), 5) << "the press alone does not step";
    EXPECT_EQ(GetFocus(), spin_->edit());
    mouse(WM_LBUTTONUP, upArrow());
    EXPECT_EQ(spin_->Value(), 6);

    mouse(WM_LBUTTONDOWN, downArrow());
    mouse(WM_LBUTTONUP, downArrow());
    EXPECT_EQ(spin_->Value(), 5);
}

TEST_F(SpinEditTest, AReleaseAwayFromTheArrowDoesNotStep) {
    // Pressed on one arrow and released on the other: the value moves neither to 6 nor to 4.
    mouse(WM_LBUTTONDOWN, upArrow());
    mouse(WM_MOUSEMOVE, downArrow());
    mouse(WM_LBUTTONUP, downArrow());
    EXPECT_EQ(spin_->Value(), 5);
    mouse(WM_LBUTTONDOWN, downArrow());
    // This time the pointer leaves the window altogether, 20 pixels beyond its right edge.
    mouse(WM_MOUSEMOVE, {arrowWidth() + 20, 3});
    mouse(WM_LBUTTONUP, {arrowWidth() + 20, 3});
    EXPECT_EQ(spin_->Value(), 5);
}

TEST_F(SpinEditTest, HeldDownItStepsAtEveryRepeatWhileThePointerStaysOnIt) {
    mouse(WM_LBUTTONDOWN, upArrow());
    repeatTick();  // the first, after 400 ms
    repeatTick();  // then every 100 ms
    EXPECT_EQ(spin_->Value(), 7);
    // Leaving the arrow only pauses the hold: the button is still down, so coming back resumes the
    // steps without another press.
    mouse(WM_MOUSEMOVE, downArrow());
    repeatTick();
    EXPECT_EQ(spin_->Value(), 7) << "off the arrow it waits";
    mouse(WM_MOUSEMOVE, upArrow());
    repeatTick();
    EXPECT_EQ(spin_->Value(), 8);
    mouse(WM_LBUTTONUP, upArrow());
    EXPECT_EQ(spin_->Value(), 9) << "and the release steps as well";
    repeatTick();
    EXPECT_EQ(spin_->Value(), 9) << "a tick late on its way after the release";
}

TEST_F(SpinEditTest, AnArrowHeldWhileTheBoxIsDisabledLetsGo) {
    mouse(WM_LBUTTONDOWN, upArrow());
    // Disabling ends the hold for good. If it survived, the tick or the release after enabling
    // would still move the value from 5.
    spin_->setEnabled(false);
    repeatTick();
    spin_->setEnabled(true);
    mouse(WM_LBUTTONUP, upArrow());
    EXPECT_EQ(spin_->Value(), 5);
}

TEST_F(SpinEditTest, TheWheelDoesNotStep) {
    for (HWND target : {spin_->edit(), spin_->arrows()}) {
        // One notch forward and two back. The delta is a signed 16-bit number in the high word, so
        // -240 travels as 0xFF10.
        for (const int delta : {WHEEL_DELTA, -2 * WHEEL_DELTA}) {
            SendMessageW(target, WM_MOUSEWHEEL,
                         MAKEWPARAM(0, static_cast<WORD>(static_cast<short>(delta))),
                         PointAt(20, 20));
        }
    }
    EXPECT_EQ(spin_->Value(), 5);
}

}  // namespace
}  // namespace zelvar::win32::ui
