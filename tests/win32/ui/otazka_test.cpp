// The confirmation in the test run's Wine session: its countdown driven
// through its timer's handler, every way its wait ends driven from inside
// the wait, and its answer.
#include "win32/ui/otazka.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "form/lookup.h"
#include "form/otazka_form.h"
#include "win32/platform/utf16.h"
#include "win32/ui/fixed_dialog.h"
#include "win32/ui/form_font.h"
#include "win32/ui/maker_data.h"
#include "win32/ui/runs_under_wine.h"

// With the API, which they include.
#include "tests/win32/ui/dialog_driver.h"
#include "win32/platform/windows_api.h"

namespace zelvar::win32::ui {
namespace {

using support::InsideTheWait;
using support::Key;
using support::MainStandIn;

// The dialog is created hidden and with its count at 11. Tests either tick it while hidden or show
// it through showAndAct and look at it from inside its wait.
class OtazkaTest : public ::testing::Test {
protected:
    HWND zrusit() const { return dialog.control("Button1"); }
    std::string casdo() const { return dialog.text("casdo"); }
    // Calls the timer's handler directly, so the count moves at once instead of with the real
    // timer.
    void tick(int times) {
        for (int i = 0; i < times; ++i) {
            dialog.controller().Timer1Timer();
        }
    }
    // Returns when the wait is over. Callers end the wait from whileShown or from a callback
    // posted by it, and copy what they want to check into locals, since the dialog is hidden again
    // afterwards.
    void showAndAct(std::function<void()> whileShown) {
        support::showAndAct(dialog, inside, std::move(whileShown));
    }

    // Declared before the dialog, which takes its handle as owner, and so destroyed after it.
    MainStandIn main;
    TOtazka dialog{main.get()};
    InsideTheWait inside;
};

TEST_F(OtazkaTest, IsLaidOutAsTheConfirmation) {
    // Sizes and places are compared with the form's own description, so a change of layout there
    // needs no change here.
    const form::Window& layout = form::Otazka();
    HWND window = dialog.window();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(IsWindowVisible(window));
    EXPECT_EQ(GetWindow(window, GW_OWNER), main.get());
    wchar_t caption[32] = {};
    GetWindowTextW(window, caption, 32);
    EXPECT_EQ(platform::ToUtf8(caption), "Vypína sa...");
    const SIZE client = support::clientSize(window);
    EXPECT_EQ(client.cx, layout.clientSize.width);
    EXPECT_EQ(client.cy, layout.clientSize.height);
    // Only these bits are compared, and the expected ones depend on whether the run is under Wine.
    // Bits outside the mask are left unchecked.
    const DWORD frameBits =
        WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME;
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)) & frameBits,
              DialogFrameStyle(RunsUnderWine()) & frameBits);
    EXPECT_TRUE(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_DLGMODALFRAME);

    // Each label as the form lays it out: its caption at its place, sized to
    // its text in its font, inside the dialog.
    for (const form::Control& item : layout.controls) {
        // Only labels are sized to their text; the button is checked against its laid-out place
        // further down.
        if (item.kind != form::Kind::Label) {
            continue;
        }
        SCOPED_TRACE(std::string(item.name));
        HWND label = dialog.control(item.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(GetDlgCtrlID(label), form::ControlId(layout, item.name));
        const std::string shown = form::TextOf(item.caption, BuildMakerData());
        EXPECT_EQ(dialog.text(item.name), shown);
        const RECT box = support::rectInParent(label);
        EXPECT_EQ(box.left, item.bounds.left);
        EXPECT_EQ(box.top, item.bounds.top);
        const auto font = reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0));
        // Measured in the font the label really uses, so a wrong font can't hide behind a matching
        // size. The font itself is compared below.
        const SIZE text = TextSize(font, platform::ToUtf16(shown));
        EXPECT_EQ(box.right - box.left, text.cx);
        EXPECT_EQ(box.bottom - box.top, text.cy);
        EXPECT_LE(box.right, client.cx);
        const LOGFONTW description = support::fontOf(label);
        const form::Font& laidOut = form::FontOf(layout, item);
        EXPECT_EQ(platform::ToUtf8(description.lfFaceName), laidOut.face);
        EXPECT_EQ(description.lfHeight, laidOut.height);
        EXPECT_EQ(description.lfWeight, laidOut.bold ? FW_BOLD : FW_NORMAL);
    }
    EXPECT_EQ(support::fontOf(dialog.control("casdo")).lfCharSet, EASTEUROPE_CHARSET);
    EXPECT_LT(support::rectInParent(dialog.control("Label2")).right,
              support::rectInParent(dialog.control("casdo")).left);
    // The style bit is read because IsWindowVisible would be false for every child while the
    // dialog itself is hidden.
    EXPECT_FALSE(GetWindowLongW(dialog.control("cancel"), GWL_STYLE) & WS_VISIBLE);
    EXPECT_EQ(dialog.controller().cancelCaption(), "false");

    EXPECT_EQ(dialog.text("Button1"), "Zrušiť");
    support::expectAtItsPlace(zrusit(), layout, "Button1");
    // A push button, never the default one; the only control that takes the focus.
    EXPECT_EQ(GetWindowLongW(zrusit(), GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
    // The next tab stop after the button is the button again, which is so only when no other
    // control takes part.
    EXPECT_EQ(GetNextDlgTabItem(window, zrusit(), FALSE), zrusit());
    EXPECT_EQ(GetNextDlgTabItem(window, nullptr, FALSE), zrusit());

    // Timer1 runs from the creation: there is a timer of its id to stop.
    const auto timer = static_cast<UINT_PTR>(form::ControlId(layout, "Timer1"));
    // KillTimer succeeds only for a timer that exists. It stops the timer as well, so the next
    // line starts it again.
    EXPECT_TRUE(KillTimer(window, timer));
    SetTimer(window, timer, 1000, nullptr);
    // One above the first number shown: the first tick takes 11 to 10, and the eleventh takes it
    // to 0.
    EXPECT_EQ(dialog.controller().OdpocetValue(), 11);
}

// The style function takes the Wine flag as an argument, so both results are checked wherever the
// tests run, while the layout test sees only the one in use.
TEST(DialogFrame, HasTheCloseBoxOnlyAndUnderWineTheBoxThatMakesMinimizesKnown) {
    EXPECT_EQ(DialogFrameStyle(false), DWORD{WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN});
    EXPECT_EQ(DialogFrameStyle(true), DialogFrameStyle(false) | WS_MINIMIZEBOX);
}

// The countdown itself is the controller's (tests/frontend); here its
// showing and its ticks reach the real label.
TEST_F(OtazkaTest, ItsShowingAndItsTicksReachCasdo) {
    std::vector<std::string> seen;
    bool openAfterTick = false;
    showAndAct([&] {
        seen.push_back(casdo());  // the showing's, before the first tick
        for (int i = 0; i < 2; ++i) {
            dialog.controller().Timer1Timer();
            seen.push_back(casdo());
        }
        openAfterTick = IsWindowVisible(dialog.window()) != FALSE;
        PostMessageW(dialog.window(), WM_CLOSE, 0, 0);
    });
    // The showing writes 10 while the count is 11. The first tick takes it to 10, so the text
    // stays the same, and the second takes it to 9.
    EXPECT_EQ(seen, (std::vector<std::string>{"10", "10", "9"}));
    EXPECT_TRUE(openAfterTick);
}

TEST_F(OtazkaTest, AnswersHowTheWaitEnded) {
    // One row for each way to end the wait: what to do from inside it, and the answer expected
    // afterwards. Only pressing the button gives "true".
    struct Way {
        const char* name;
        std::function<void(TOtazka&)> end;
        const char* answer;
    };
    // Makes an action that sends one key to the button, after checking that it has the focus. In
    // Key, the flags after the code are used in these tests for the keypad's Enter, a repeated
    // press and Alt, in that order.
    const auto focused = [](Key key) {
        return [key](TOtazka& open) {
            const HWND focus = GetFocus();
            ASSERT_EQ(focus, open.control("Button1"))
                << "Zrušiť has the focus from the start, not " << support::describe(focus);
            support::postKey(GetFocus(), key);
        };
    };
    const std::vector<Way> ways = {
        {"Zrušiť clicked", [](TOtazka& open) { support::postClick(open.control("Button1")); },
         "true"},
        {"Space on Zrušiť", focused(Key{VK_SPACE}), "true"},
        {"Enter on Zrušiť", focused(Key{VK_RETURN}), "true"},
        {"keypad Enter on Zrušiť", focused(Key{VK_RETURN, true}), "true"},
        {"countdown run out",
         [](TOtazka& open) {
             // From 11, the eleventh tick reaches 0 and asks the dialog to close.
             for (int i = 0; i < 11; ++i) {
                 open.controller().Timer1Timer();
             }
         },
         "false"},
        {"close box",
         [](TOtazka& open) { PostMessageW(open.window(), WM_SYSCOMMAND, SC_CLOSE, 0); }, "false"},
        {"Alt+F4", focused(Key{VK_F4, false, false, true}), "false"},
        {"Zrušiť clicked, then the countdown run out",
         [](TOtazka& open) {
             support::postClick(open.control("Button1"));
             open.controller().Timer1Timer();
         },
         "true"},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // A new owner, dialog and queue for each row, so that neither an answer nor a disabled
        // owner is carried over from the row before.
        MainStandIn owner;
        TOtazka open(owner.get());
        InsideTheWait act;
        // Posted before ShowModal, which doesn't return until the action has ended the wait.
        act.post([&] { way.end(open); });
        open.controller().ShowModal();
        EXPECT_EQ(act.ran(), 1);
        EXPECT_FALSE(IsWindowVisible(open.window()));
        EXPECT_EQ(open.controller().cancelCaption(), way.answer);
        EXPECT_TRUE(IsWindowEnabled(owner.get())) << "the owner is given back";
        EXPECT_FALSE(support::takeQuit()) << "ending the wait never ends the program";
    }
}

TEST_F(OtazkaTest, TheFrameGivenTheFocusHandsItToZrusit) {
    HWND focusAfter = nullptr;
    showAndAct([&] {
        SetFocus(dialog.window());
        // SetFocus delivers its focus messages before it returns, so the handing on has already
        // happened here.
        focusAfter = GetFocus();
        support::postClick(zrusit());
    });
    EXPECT_EQ(focusAfter, zrusit());
}

TEST_F(OtazkaTest, TheProgramEndingEndsTheWaitWithFalseAndEndsTheLoopsAroundIt) {
    // WM_QUIT, as the main window's close posts it, and the main window's
    // destruction, which takes its owned windows with it.
    showAndAct([] { PostQuitMessage(3); });
    EXPECT_EQ(dialog.controller().cancelCaption(), "false");
    EXPECT_FALSE(IsWindowVisible(dialog.window()));
    MSG quit{};
    ASSERT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE))
        << "posted again for the program's own loop";
    // The exit code 3 has to survive the reposting; a quit posted anew with 0 would fail here.
    EXPECT_EQ(quit.wParam, 3U);

    // The second half needs an owner of its own, since it destroys it.
    MainStandIn owner;
    TOtazka gone(owner.get());
    InsideTheWait act;
    // Takes the dialog's window away in the middle of its wait without any close request, so the
    // wait has to notice that the window is gone.
    act.post([&] { DestroyWindow(owner.get()); });
    gone.controller().ShowModal();
    EXPECT_EQ(act.ran(), 1);
    // The dialog forgets its destroyed window and reports null instead of a stale handle.
    EXPECT_EQ(gone.window(), nullptr);
    EXPECT_EQ(gone.controller().cancelCaption(), "false");
    // Shown again with no window left, it waits for nothing.
    gone.controller().ShowModal();
    EXPECT_EQ(gone.controller().cancelCaption(), "false");
}

TEST_F(OtazkaTest, HeldEnterPressesZrusitOncePerPress) {
    bool openAfterRepeat = false;
    showAndAct([&] {
        // The repeats of an Enter held since before the dialog came.
        support::postKeyDown(zrusit(), Key{VK_RETURN, false, true});
        support::postKeyDown(zrusit(), Key{VK_RETURN, false, true});
        // Queued behind the two repeats, so it runs once both have been taken and sees whether
        // they closed the dialog.
        inside.post([&] {
            openAfterRepeat = IsWindowVisible(dialog.window()) != FALSE;
            // A fresh press does close it, which shows that the repeats were ignored for being
            // repeats and not because Enter had stopped working.
            support::postKey(zrusit(), Key{VK_RETURN});
        });
    });
    EXPECT_TRUE(openAfterRepeat);
    EXPECT_EQ(inside.ran(), 2);
    EXPECT_EQ(dialog.controller().cancelCaption(), "true");
}

// Shift or Ctrl held as the dialog's wait takes the key: the wait reads the
// modifiers of a real key message for the shared rule, which presses nothing.
void holdKey(int key, bool held) {
    BYTE keys[256] = {};
    // The present state is read first, so that only the one key changes and the others stay as
    // they were.
    GetKeyboardState(keys);
    // The high bit, 0x80, marks a key as down. The state belongs to the thread and outlasts the
    // test, so each hold has to be undone.
    keys[key] = held ? 0x80 : 0;
    SetKeyboardState(keys);
}

TEST_F(OtazkaTest, EnterWithShiftOrCtrlPressesNothing) {
    std::vector<bool> openAfter;
    showAndAct([&] {
        holdKey(VK_SHIFT, true);
        support::postKey(zrusit(), Key{VK_RETURN});
        inside.post([&] {
            // Released only here, after the posted Enter has been taken with Shift down, and
            // before Ctrl goes down, so that each modifier is tried alone.
            holdKey(VK_SHIFT, false);
            openAfter.push_back(IsWindowVisible(dialog.window()) != FALSE);
            holdKey(VK_CONTROL, true);
            support::postKey(zrusit(), Key{VK_RETURN});
            inside.post([&] {
                holdKey(VK_CONTROL, false);
                openAfter.push_back(IsWindowVisible(dialog.window()) != FALSE);
                support::postKey(zrusit(), Key{VK_RETURN});
            });
        });
    });
    EXPECT_EQ(openAfter, (std::vector<bool>{true, true}));
    // The outer callback and the two nested ones: a count below three would mean that the dialog
    // closed early.
    EXPECT_EQ(inside.ran(), 3);
    EXPECT_EQ(dialog.controller().cancelCaption(), "true") << "Enter alone presses Zrušiť";
}

TEST_F(OtazkaTest, EscapeAndTabDoNothing) {
    bool openAfterKeys = false;
    HWND focusAfterKeys = nullptr;
    std::string afterNextTick;
    showAndAct([&] {
        // Takes the count from 11 to 10. The tick after the keys then gives 9, which shows that
        // the keys neither restarted the countdown nor used up a step of it.
        dialog.controller().Timer1Timer();
        support::postKey(zrusit(), Key{VK_ESCAPE});
        // The frame gets Escape too, since a key sent to the dialog itself could be treated
        // differently from one sent to its button.
        support::postKey(dialog.window(), Key{VK_ESCAPE});
        support::postKey(zrusit(), Key{VK_TAB});
        inside.post([&] {
            openAfterKeys = IsWindowVisible(dialog.window()) != FALSE;
            focusAfterKeys = GetFocus();
            dialog.controller().Timer1Timer();
            afterNextTick = casdo();
            PostMessageW(dialog.window(), WM_CLOSE, 0, 0);
        });
    });
    EXPECT_TRUE(openAfterKeys);
    EXPECT_EQ(focusAfterKeys, zrusit());
    EXPECT_EQ(afterNextTick, "9");
    EXPECT_EQ(dialog.controller().cancelCaption(), "false");
}

TEST_F(OtazkaTest, BlocksItsOwnerButNoOtherWindowWhileItWaits) {
    // The tray icon's window is a top-level window of its own.
    MainStandIn trayStandIn;
    bool ownerEnabled = true;
    bool otherEnabled = false;
    showAndAct([&] {
        ownerEnabled = IsWindowEnabled(main.get()) != FALSE;
        otherEnabled = IsWindowEnabled(trayStandIn.get()) != FALSE;
        // The answer is set by the button's handler, and neither the tick nor the close request
        // that follows may turn it back to "false".
        dialog.controller().Button1Click();
        dialog.controller().Timer1Timer();
        PostMessageW(dialog.window(), WM_CLOSE, 0, 0);
    });
    EXPECT_FALSE(ownerEnabled);
    EXPECT_TRUE(otherEnabled);
    EXPECT_TRUE(IsWindowEnabled(main.get()));
    EXPECT_EQ(dialog.controller().cancelCaption(), "true");
}

TEST_F(OtazkaTest, CountsOnWhileHiddenWithoutClosingAnything) {
    // Past the tick at 0, whose close request finds the dialog hidden.
    tick(13);
    // 11 less 13 ticks: the count goes on below 0 instead of stopping there.
    EXPECT_EQ(casdo(), "-2");
    EXPECT_FALSE(IsWindowVisible(dialog.window()));
    EXPECT_TRUE(IsWindow(dialog.window()));
    EXPECT_FALSE(support::takeQuit());

    // The tick is the real timer's: its message drives the handler.
    SendMessageW(dialog.window(), WM_TIMER,
                 static_cast<WPARAM>(form::ControlId(form::Otazka(), "Timer1")), 0);
    // SendMessageW returns after the handler has run, so the label already shows the one further
    // step.
    EXPECT_EQ(casdo(), "-3");
}

TEST_F(OtazkaTest, EveryShowingIsCentredAndStartsAgainWhateverTheHiddenTicksDid) {
    // Leaves the answer at "true", so that the "false" read in the second showing can only come
    // from a reset.
    showAndAct([&] { support::postClick(zrusit()); });
    ASSERT_EQ(dialog.controller().cancelCaption(), "true");

    tick(30);
    // No tick came during the showing, so the count still stood at 11, and thirty ticks give 11 -
    // 30 = -19.
    ASSERT_EQ(casdo(), "-19");
    // Moved to the corner, so the second showing has to centre the dialog itself and can't rely on
    // where the first one left it.
    SetWindowPos(dialog.window(), nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);

    std::string answerAtShow;
    std::string casdoAtShow;
    RECT frame{};
    HWND focus = nullptr;
    showAndAct([&] {
        // The showing reached FormShow, whose rules tests/frontend checks.
        answerAtShow = dialog.controller().cancelCaption();
        casdoAtShow = casdo();
        GetWindowRect(dialog.window(), &frame);
        focus = GetFocus();
        PostMessageW(dialog.window(), WM_CLOSE, 0, 0);
    });
    EXPECT_EQ(answerAtShow, "false");
    EXPECT_EQ(casdoAtShow, "10");
    EXPECT_EQ(focus, zrusit());
    // The frame, centred on the screen.
    EXPECT_LE(std::abs(frame.left + frame.right - GetSystemMetrics(SM_CXSCREEN)), 1);
    // The sum of two opposite edges is twice the frame's centre. One pixel is allowed for odd
    // remainders: a frame 301 high on a screen of 768 starts at 233 and ends at 534, which adds up
    // to 767.
    EXPECT_LE(std::abs(frame.top + frame.bottom - GetSystemMetrics(SM_CYSCREEN)), 1);
}

TEST_F(OtazkaTest, AMinimizeWhileItWaitsIsUndone) {
    bool iconicAfter = true;
    bool visibleAfter = false;
    showAndAct([&] {
        ShowWindow(dialog.window(), SW_MINIMIZE);
        // Looked at in a later callback, which gives the dialog the chance to undo the minimize
        // through its messages.
        inside.post([&] {
            iconicAfter = IsIconic(dialog.window()) != FALSE;
            visibleAfter = IsWindowVisible(dialog.window()) != FALSE;
            PostMessageW(dialog.window(), WM_CLOSE, 0, 0);
        });
    });
    EXPECT_FALSE(iconicAfter);
    EXPECT_TRUE(visibleAfter);
}

TEST_F(OtazkaTest, ComesBackAboveItsOwnerWhenTheOwnerComesBack) {
    // Shown while the main window is in the tray, then the main window is
    // restored from there and activated, as the tray's "Obnoviť" does.
    ShowWindow(main.get(), SW_HIDE);
    bool activeAfterRestore = false;
    bool aboveOwner = false;
    showAndAct([&] {
        // Tries to move the foreground away from the dialog first, so that the restore has
        // something to bring back.
        SetForegroundWindow(GetDesktopWindow());
        ShowWindow(main.get(), SW_RESTORE);
        SetForegroundWindow(main.get());
        inside.post([&] {
            // The main window was the one activated, yet the dialog has to end up active, because
            // its owner is disabled while it waits.
            activeAfterRestore = GetActiveWindow() == dialog.window();
            // Walks up the stacking order from the owner; the dialog has to turn up somewhere
            // above it, not necessarily directly.
            for (HWND above = GetWindow(main.get(), GW_HWNDPREV); above;
                 above = GetWindow(above, GW_HWNDPREV)) {
                aboveOwner = aboveOwner || above == dialog.window();
            }
            PostMessageW(dialog.window(), WM_CLOSE, 0, 0);
        });
    });
    EXPECT_TRUE(activeAfterRestore);
    EXPECT_TRUE(aboveOwner);
}

TEST_F(OtazkaTest, ScalesItsLayoutAndFontsWithTheDpi) {
    // The message must carry a pointer to a rectangle. This one is the window's present frame, not
    // a doubled one, so the size expected below has to come from the layout and the new dpi.
    RECT suggested{};
    GetWindowRect(dialog.window(), &suggested);
    SendMessageW(dialog.window(), WM_DPICHANGED, MAKEWPARAM(192, 192),
                 reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(dialog.dpi(), 192);
    // Twice the form's pixels and font heights, which are at 96 dpi.
    const form::Window& layout = form::Otazka();
    // 192 / 96 = 2, the factor for everything that follows. The client area is compared, as the
    // frame's thickness isn't part of the layout.
    const SIZE client = support::clientSize(dialog.window());
    EXPECT_EQ(client.cx, 2 * layout.clientSize.width);
    EXPECT_EQ(client.cy, 2 * layout.clientSize.height);
    support::expectAtItsPlace(zrusit(), layout, "Button1", 2);
    const form::Control& casdoLayout = form::ControlNamed(layout, "casdo");
    EXPECT_EQ(support::rectInParent(dialog.control("casdo")).left, 2 * casdoLayout.bounds.left);
    // Fonts are checked along with the places, since scaled controls with unscaled text would pass
    // the checks above.
    EXPECT_EQ(support::fontOf(zrusit()).lfHeight,
              2 * form::FontOf(layout, form::ControlNamed(layout, "Button1")).height);
    EXPECT_EQ(support::fontOf(dialog.control("casdo")).lfHeight,
              2 * form::FontOf(layout, casdoLayout).height);
}

}  // namespace
}  // namespace zelvar::win32::ui
