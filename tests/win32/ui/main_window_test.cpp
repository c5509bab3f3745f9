// The main window TForm1 on a Wine desktop of its own, with the platform's
// fakes: its start, its enabling rules, its keyboard and its focus, its close
// and the end of the session, its timer and tray, and its DPI.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/format_cas.h"
#include "form/caption_width.h"
#include "form/enabling.h"
#include "form/lookup.h"
#include "form/main_window_form.h"
#include "form/stacking.h"
#include "settings/registry_value.h"
#include "tests/fakes/event_log.h"
#include "tests/fakes/fake_clock.h"
#include "tests/fakes/fake_confirmation_dialog.h"
#include "tests/fakes/fake_desktop.h"
#include "tests/fakes/in_memory_registry.h"
#include "tests/fakes/recording_dialog_views.h"
#include "tests/fakes/recording_platform.h"
#include "tests/fakes/saved_settings.h"
#include "tests/support/overlapping_controls.h"
#include "tests/win32/support/box_watch.h"
#include "tests/win32/ui/dialog_driver.h"
#include "tests/win32/ui/win32_test_support.h"
#include "win32/platform/second_start_message.h"
#include "win32/platform/utf16.h"
#include "win32/ui/form_font.h"
#include "win32/ui/main_window.h"
#include "win32/ui/maker_data.h"

#include "win32/platform/windows_api.h"

#include <commctrl.h>

namespace zelvar::win32::ui {
namespace {

using support::BoxWatch;
using testing::dispatchPending;
using testing::dispatchUntil;

// Runs a real TForm1 against fakes for the clock, the registry, the shell and the desktop, and
// reads the outcome from the Win32 controls, the controller's state and what the fakes recorded. A
// test plants its registry values first, because constructing the form loads them; start() then
// builds it hidden, and showActive() shows it where focus or painting matters. Input is sent as
// window messages or handed through the dialog manager, and dispatchPending() runs whatever was
// posted before the checks. The form works on the fixture's fakes, so it has to be destroyed
// before them.
class MainWindowTest : public ::testing::Test {
protected:
    // Destroys the window while the fakes it uses still live, then runs the messages left in the
    // queue, so that the next test on this thread does not receive them.
    void TearDown() override {
        form_.reset();
        dispatchPending();
    }

    // The settings a user has after a first close: nothing armed.
    void plantSavedSettings() { fakes::PlantSavedSettings(registry_); }

    // Loads the settings while constructing, so whatever a test plants in the registry has to be
    // there before this call. The close handler and the dialogs are attached afterwards; nothing
    // that happens during the load can reach them. A test that starts a second form resets the
    // first one beforehand.
    void start() {
        form_ = std::make_unique<TForm1>(
            TForm1Parts{clock_, beeper_, messageBox_, shell_, directory_, desktop_, registry_});
        form_->setClosedHandler([this] { ++closes_; });
        form_->controller().attachDialogs(aboutBoxController_, confirmation_);
    }

    // Shown as the program shows it at start: the showing activates the
    // window, and the window puts the first focus on a control.
    void showActive() {
        // Set before ShowAtStart, which does the showing. A failed ASSERT below leaves this helper
        // but not the test that called it.
        form_->setShowCommand(SW_SHOWNORMAL);
        form_->controller().ShowAtStart();
        ASSERT_EQ(GetActiveWindow(), form().handle()) << "the window active after its showing";
        ASSERT_TRUE(IsChild(form().handle(), GetFocus())) << "the first focus on a control";
    }

    // The focus as a user's click puts it, on the window that is active.
    void focus(HWND target) {
        // Needs the form to be active already, hence a showActive() first.
        SetFocus(target);
        ASSERT_EQ(GetFocus(), target) << support::describe(GetFocus());
    }

    TForm1& form() { return *form_; }
    HWND control(const char* name) { return form().control(name); }
    bool enabled(const char* name) { return IsWindowEnabled(control(name)) != FALSE; }
    bool checked(const char* name) {
        return SendMessageW(control(name), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }
    // Reads at most 127 characters, enough for the short texts compared here, and returns them in
    // UTF-8 like the literals of the tests.
    std::string text(const char* name) {
        wchar_t buffer[128] = {};
        GetWindowTextW(control(name), buffer, 128);
        return platform::ToUtf8(buffer);
    }
    // Gives "none" when the focus is on no control of the form, so a lost focus shows up as a
    // plain mismatch of names.
    std::string focusName() {
        const form::Control* focused = form().controls().controlOf(GetFocus());
        return focused ? std::string(focused->name) : "none";
    }

    // A click as the control tells its window.
    void click(const char* name) {
        // Sends the notification alone: the button itself is not pressed, its mark and the focus
        // are not touched by it, and a disabled button does not hold it back. Being sent, it has
        // been handled when click() returns.
        SendMessageW(form().handle(), WM_COMMAND,
                     MAKEWPARAM(form::ControlId(form::Form1(), name), BN_CLICKED),
                     reinterpret_cast<LPARAM>(control(name)));
    }

    // A key typed on the focused control, through the dialog manager as the
    // message loop hands it on: its press, what the press posted, its
    // release.
    void type(WPARAM key, bool repeat = false) {
        // Bit 30 of lParam says the key was already down. A first press therefore carries 1, a
        // repeat of a held key 0x40000001, and the release sets bits 30 and 31.
        handOn(WM_KEYDOWN, key, repeat ? static_cast<LPARAM>(0x40000001) : 1);
        // Run before the release, because the press may post messages, such as the WM_CHAR of
        // TranslateMessage, that have to be handled first.
        dispatchPending();
        handOn(WM_KEYUP, key, static_cast<LPARAM>(0xC0000001U));
        dispatchPending();
    }
    // Addresses the message to whatever has the focus at this moment. When a Tab moves the focus
    // on its press, the release goes to the new control, as it does with a real keyboard.
    void handOn(UINT message, WPARAM key, LPARAM lParam) {
        MSG msg{};
        msg.hwnd = GetFocus();
        msg.message = message;
        msg.wParam = key;
        msg.lParam = lParam;
        // A message the dialog manager has handled must not be dispatched again, or the key would
        // work twice.
        if (!IsDialogMessageW(form().handle(), &msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }

    // Every control of a rule as the rule sets it.
    void expectRule(form::EnablingRule rule) {
        // Compares each entry of the rule's table with the real window and names the control on a
        // mismatch; the loop goes on after a failure, so one run shows the whole difference.
        for (const form::Enabling& entry : form::EnablingOf(rule)) {
            EXPECT_EQ(IsWindowEnabled(form().control(entry.control)) != FALSE, entry.enabled)
                << entry.control;
        }
    }

    // The one box shown: the exception box with the message.
    static void expectTheBox(const BoxWatch& boxes, const std::string& message) {
        // An ASSERT, since front() on an empty list would be undefined.
        ASSERT_EQ(boxes.seen().size(), 1U);
        EXPECT_EQ(boxes.seen().front().caption, "Zelvar");
        EXPECT_EQ(boxes.seen().front().texts, std::vector<std::string>{message});
    }

    // Sends the timer's message directly, so no test waits for real time. The tick has run when
    // this returns, and the time it sees is the one set in clock_.
    void tick() { SendMessageW(form().handle(), WM_TIMER, form().controls().timerId("Timer"), 0); }

    // Declared before the recorders that are built with it. They share this one log, which keeps
    // the order of calls across different fakes.
    fakes::EventLog log_;
    fakes::FakeClock clock_;
    fakes::RecordingBeeper beeper_{log_};
    fakes::RecordingMessageBox messageBox_{log_};
    fakes::RecordingShell shell_{log_};
    fakes::FakeSystemDirectory directory_;
    fakes::FakeDesktop desktop_;
    fakes::InMemoryRegistry registry_{log_};
    fakes::FakeConfirmationDialog confirmation_{log_};
    // The About box's own view, which only records that it was shown.
    fakes::RecordingAboutBoxView aboutBox_{log_};
    frontend::AboutBoxController aboutBoxController_{aboutBox_, shell_, BuildMakerData()};
    // Declared after the fakes, so it would be destroyed before them even without TearDown.
    std::unique_ptr<TForm1> form_;
    // Raised by the closed handler of start(). A test that goes through several forms sets it back
    // to 0 itself.
    int closes_ = 0;
};

TEST_F(MainWindowTest, TheWindowIsTForm1CaptionedZelvarFixedWithMinimizeAndClose) {
    start();
    const form::Window& laidOut = form::Form1();
    wchar_t className[32] = {};
    GetClassNameW(form().handle(), className, 32);
    EXPECT_EQ(platform::ToUtf8(className), laidOut.className);
    wchar_t caption[32] = {};
    GetWindowTextW(form().handle(), caption, 32);
    EXPECT_EQ(platform::ToUtf8(caption), laidOut.caption);
    RECT client{};
    // The client area, because the layout's size leaves out the caption bar and the border.
    GetClientRect(form().handle(), &client);
    EXPECT_EQ(client.right, laidOut.clientSize.width);
    EXPECT_EQ(client.bottom, laidOut.clientSize.height);
    const LONG_PTR style = GetWindowLongPtrW(form().handle(), GWL_STYLE);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME);
    EXPECT_FALSE(IsWindowVisible(form().handle())) << "made hidden";
}

// What the load reads, clamps and selects is the controller's to test
// (tests/frontend); here it reaches the Win32 controls.
TEST_F(MainWindowTest, SavedSettingsReachTheControls) {
    // Planted first, so that the single values below replace its defaults. An hour of 25 has to
    // arrive as 23 and a PoHod of 150 as 99, while the negative X is kept as it is.
    plantSavedSettings();
    registry_.plantString("Vyp", "2");
    registry_.plantString("Hodina", "25");
    registry_.plantString("PoHod", "150");
    registry_.plantString("Enter", "1");
    registry_.plantString("X", "-500");
    start();
    EXPECT_TRUE(checked("Vyp2"));
    EXPECT_FALSE(checked("Vyp1"));
    // The load has to leave the controls enabled just as a click on Vyp2 does.
    expectRule(form::EnablingRule::Vyp2Click);
    EXPECT_EQ(text("hodina"), "23");
    EXPECT_EQ(text("PoHod"), "99");
    EXPECT_TRUE(checked("Enter"));
    EXPECT_EQ(form().Left(), -500);
    EXPECT_EQ(form().Top(), 80);
}

TEST_F(MainWindowTest, AnArmedStartLocksTheModeAndPutsTheFirstFocusOnKoniec) {
    plantSavedSettings();
    registry_.plantString("Aktivovat", "1");
    start();
    EXPECT_TRUE(form().controller().scheduleState().Aktivne);
    expectRule(form::EnablingRule::ZamkniVolby);
    EXPECT_FALSE(enabled("Button1"));
    EXPECT_EQ(text("Stav"), "Aktívne");
    showActive();
    // Button1 is disabled once the schedule is armed and cannot take the focus, so the next button
    // gets it.
    EXPECT_EQ(focusName(), "Button2");
}

// An armed start whose load ends in a box: the box waits for someone who may
// not be there, the timer ticks inside it, and the power-off that comes at
// its time is the whole command, from the system directory.
TEST_F(MainWindowTest, AnArmedStartBehindABoxOfTheLoadPowersOffAtItsTime) {
    // Each row is a value the load cannot read, with the message its box has to show. The first
    // has the wrong type; the second has the right type, but its number is beyond a 32-bit
    // integer.
    const struct {
        const char* name;
        // Built with an explicit length where the bytes contain zeros; a plain C string would end
        // at the first of them.
        settings::RegistryValue value;
        const char* shown;
    } boxesOfTheLoad[] = {
        // A REG_DWORD, which the API's macro of that name hides here.
        {"X", {4, std::string("\x28\0\0\0", 4)}, "Invalid data type for 'X'"},
        {"Y", settings::stringValue("99999999999"), "'99999999999' is not a valid integer value."},
    };
    for (const auto& bad : boxesOfTheLoad) {
        SCOPED_TRACE(bad.name);
        plantSavedSettings();
        registry_.plantString("Aktivovat", "1");
        registry_.plant(bad.name, bad.value);
        // Two seconds before the planted time of 22:30, so nothing is due when the load begins.
        clock_.setTime(22, 29, 58);
        // The fake shell outlives each form, so the request of the first row would otherwise be
        // counted in the second.
        shell_.requests.clear();
        HWND window = nullptr;
        {
            // Runs while the box is open. It moves the clock to the planted time and sends the
            // tick that should notice it. The helper tick() cannot be used here, as form_ is still
            // empty until the constructor returns.
            const BoxWatch boxes([&](const support::SeenBox&) {
                clock_.setTime(22, 30, 0);
                SendMessageW(window, WM_TIMER,
                             static_cast<WPARAM>(form::ControlId(form::Form1(), "Timer")), 0);
            });
            // Constructed without start(), because the last part is needed: it hands out the
            // window's handle during construction, before the box opens, and the callback above
            // sends its tick to that handle.
            form_ = std::make_unique<TForm1>(TForm1Parts{
                clock_, beeper_, messageBox_, shell_, directory_, desktop_, registry_,
                [&window](core::WindowHandle handle) { window = reinterpret_cast<HWND>(handle); }});
            expectTheBox(boxes, bad.shown);
        }
        // The command itself is the controller's (tests/frontend); here the
        // tick reaches it from inside the box's own message loop.
        ASSERT_EQ(shell_.requests.size(), 1U) << "the power-off, while the box waits";
        EXPECT_EQ(shell_.requests[0].parameters, "user.exe,exitwindows");
        // Destroyed before the next row makes its own form, with its leftover messages run.
        form_.reset();
        dispatchPending();
    }
}

// That a radio handler runs only when its button becomes selected is the
// controller's (tests/frontend); here a button's click reaches it, and the
// selected one alone is a Tab stop.
TEST_F(MainWindowTest, ARadioButtonsClickReachesItsHandlerAndMakesItTheTabStop) {
    plantSavedSettings();
    start();
    click("Vyp2");
    // click() sends no more than the notification, so this mark was set by the form in answer to
    // it, not by the button on its own.
    EXPECT_TRUE(checked("Vyp2"));
    EXPECT_FALSE(checked("Vyp1"));
    expectRule(form::EnablingRule::Vyp2Click);
    // The dialog manager reads WS_TABSTOP from the window to find the next Tab stop, so the style
    // has to move along with the selection.
    EXPECT_TRUE(GetWindowLongPtrW(control("Vyp2"), GWL_STYLE) & WS_TABSTOP);
    EXPECT_FALSE(GetWindowLongPtrW(control("Vyp1"), GWL_STYLE) & WS_TABSTOP);
    click("Vyp1");
    expectRule(form::EnablingRule::Vyp1Click);
    // Only the selected one is a tab stop.
    EXPECT_TRUE(GetWindowLongPtrW(control("Vyp1"), GWL_STYLE) & WS_TABSTOP);
    EXPECT_FALSE(GetWindowLongPtrW(control("Vyp2"), GWL_STYLE) & WS_TABSTOP);
}

TEST_F(MainWindowTest, TabGoesRoundTheWholeWindowInItsOrderSkippingDisabledControls) {
    plantSavedSettings();
    start();
    showActive();
    // A fixed starting point, so that the order does not depend on where the first focus went.
    focus(control("Button1"));
    std::vector<std::string> order{focusName()};
    // Ten steps give eleven names: the nine stops of the window, then Button1 and Button2 again,
    // which shows that the Tab wraps round.
    for (int step = 0; step < 10; ++step) {
        type(VK_TAB);
        order.push_back(focusName());
    }
    // Deaktivovať and the uptime inputs are disabled in the clock-time mode
    // when nothing is armed; of the radio buttons only the selected one
    // takes the Tab.
    EXPECT_EQ(order,
              (std::vector<std::string>{"Button1", "Button2", "Vyp1", "hodina", "Minuta", "Zvuk",
                                        "Tray", "Enter", "Aktivovat", "Button1", "Button2"}));
}

TEST_F(MainWindowTest, TheArrowsMoveBetweenTheRadioButtonsAndSelectThem) {
    plantSavedSettings();
    start();
    showActive();
    focus(control("Vyp1"));
    // One arrow key does three things: it moves the focus, selects the button and runs its
    // handler, which the changed enabling shows.
    type(VK_DOWN);
    EXPECT_EQ(focusName(), "Vyp2");
    EXPECT_TRUE(checked("Vyp2"));
    expectRule(form::EnablingRule::Vyp2Click);
    type(VK_UP);
    EXPECT_EQ(focusName(), "Vyp1");
    EXPECT_TRUE(checked("Vyp1"));
    expectRule(form::EnablingRule::Vyp1Click);
    // On a push button the arrows do nothing.
    focus(control("Button2"));
    type(VK_RIGHT);
    EXPECT_EQ(focusName(), "Button2");
}

TEST_F(MainWindowTest, EnterAndSpacePressTheFocusedButtonOnceAndNoButtonIsTheDefault) {
    plantSavedSettings();
    for (const WPARAM key : {WPARAM{VK_RETURN}, WPARAM{VK_SPACE}}) {
        SCOPED_TRACE(key == VK_RETURN ? "Enter" : "Space");
        start();
        showActive();
        focus(control("Button1"));
        // A push button answers Space on the key's release, so the test depends on type() sending
        // the release as well.
        type(key);
        EXPECT_TRUE(form().controller().scheduleState().Aktivne);
        focus(control("Button3"));
        type(key);
        EXPECT_FALSE(form().controller().scheduleState().Aktivne);
        // Away from the buttons neither presses one.
        for (const char* elsewhere : {"Zvuk", "hodina"}) {
            focus(control(elsewhere));
            // Enter in both rounds, not the key of the round: Space on the check box Zvuk would
            // rightly toggle it.
            type(VK_RETURN);
            EXPECT_FALSE(form().controller().scheduleState().Aktivne) << elsewhere;
            EXPECT_EQ(closes_, 0) << elsewhere;
        }
        for (const char* button : {"Button1", "Button2", "Button3"}) {
            // The dialog manager lets Enter in another control press the button that carries this
            // style, and it can move the style along with the focus. It is therefore read after
            // the focus has been on several controls.
            EXPECT_EQ(GetWindowLongPtrW(control(button), GWL_STYLE) & BS_DEFPUSHBUTTON, 0)
                << button;
        }
        // Comes last, since Button2 closes the form. The counter and the form are then reset for
        // the next key.
        focus(control("Button2"));
        type(key);
        EXPECT_EQ(closes_, 1);
        closes_ = 0;
        form_.reset();
    }
}

// The focus stays with the control the user left it on while the window is
// inactive, however the activation went and came back.
TEST_F(MainWindowTest, ActivatedAgainTheWindowGivesTheFocusBackToTheControlThatHadIt) {
    plantSavedSettings();
    start();
    showActive();
    // Held by a pointer that destroys it, so that the window also goes away when an ASSERT ends
    // the test early.
    const std::unique_ptr<std::remove_pointer_t<HWND>, decltype(&DestroyWindow)> otherWindow(
        CreateWindowExW(0, L"STATIC", L"another window", WS_OVERLAPPEDWINDOW, 20, 20, 200, 100,
                        nullptr, nullptr, nullptr, nullptr),
        &DestroyWindow);
    const HWND other = otherWindow.get();
    // Shown without being activated; the form has to stay active for the first focus() below.
    ShowWindow(other, SW_SHOWNOACTIVATE);
    // A way of losing the focus. The flag tells whether the form is deactivated by it and has to
    // be brought to the front again before the focus is checked. The action is a plain function
    // pointer, so both windows are passed to it instead of captured.
    struct Way {
        const char* name;
        void (*away)(HWND form, HWND other);
        bool deactivates;
    };
    const Way ways[] = {
        {"another window of the program", [](HWND, HWND window) { SetForegroundWindow(window); },
         true},
        {"another program's window", [](HWND, HWND) { SetForegroundWindow(GetDesktopWindow()); },
         true},
        {"the window itself given the focus", [](HWND form, HWND) { SetFocus(form); }, false},
    };
    // Each reached by Tab from the first control, as a user reaches it.
    const std::pair<const char*, int> controls[] = {{"Button2", 1}, {"hodina", 3}, {"Zvuk", 5}};
    for (const Way& way : ways) {
        for (const auto& [name, tabs] : controls) {
            SCOPED_TRACE(std::string(way.name) + ", " + name);
            focus(control("Button1"));
            // By the Tab order, one step from Button1 reaches Button2, three reach hodina by way
            // of Vyp1, and five reach Zvuk by way of Minuta.
            for (int step = 0; step < tabs; ++step) {
                type(VK_TAB);
            }
            ASSERT_EQ(focusName(), name);
            way.away(form().handle(), other);
            dispatchPending();
            if (way.deactivates) {
                EXPECT_NE(GetActiveWindow(), form().handle()) << "deactivated";
                // Makes sure the focus has really left the form; otherwise the check after the
                // return would pass without anything having been restored.
                EXPECT_FALSE(IsChild(form().handle(), GetFocus()));
                // Brings back the window alone. No control is given the focus here, so the form
                // itself has to put it where it was.
                SetForegroundWindow(form().handle());
                dispatchPending();
                EXPECT_EQ(GetActiveWindow(), form().handle());
            }
            EXPECT_EQ(focusName(), name) << support::describe(GetFocus());
        }
    }
}

TEST_F(MainWindowTest, AHeldEnterPressesTheButtonOnce) {
    plantSavedSettings();
    start();
    showActive();
    focus(control("Button1"));
    // A repeat with no first press before it, as when Enter was already held down while the focus
    // arrived on the button.
    type(VK_RETURN, true);
    EXPECT_FALSE(form().controller().scheduleState().Aktivne) << "a repeat alone presses nothing";
    type(VK_RETURN);
    EXPECT_TRUE(form().controller().scheduleState().Aktivne);
    // Pressed, Aktivovať gives the focus on; Enter still held goes no further.
    EXPECT_EQ(focusName(), "Button2");
    type(VK_RETURN, true);
    type(VK_RETURN, true);
    // The focus is on Button2, whose press closes the form, so a repeat that got through would be
    // counted here.
    EXPECT_EQ(closes_, 0);
}

TEST_F(MainWindowTest, EveryCloseSavesHidesTheWindowAndEndsTheProgram) {
    plantSavedSettings();
    for (const bool byKoniec : {true, false}) {
        start();
        showActive();
        // BM_SETCHECK sends no BN_CLICKED, so no click handler learns of the mark; the save has to
        // find it in the control.
        SendMessageW(control("Zvuk"), BM_SETCHECK, BST_CHECKED, 0);
        form().controls().spin("Minuta").setValue(45);
        if (byKoniec) {
            click("Button2");
        } else {
            // The message that the caption bar's close button leads to, as the second way out
            // besides Button2.
            SendMessageW(form().handle(), WM_CLOSE, 0, 0);
        }
        EXPECT_EQ(closes_, 1);
        // The form object still exists after its close and can be asked. The close hides the
        // window and reports to the handler; destroying it is left to the owner.
        EXPECT_TRUE(form().controller().wasClosed());
        EXPECT_FALSE(IsWindowVisible(form().handle()));
        EXPECT_EQ(registry_.text("Zvuk"), "1");
        EXPECT_EQ(registry_.text("Minuta"), "45");
        closes_ = 0;
        form_.reset();
        // Put back, so that the "1" of the second round can come from no save but its own.
        registry_.plantString("Zvuk", "0");
    }
}

TEST_F(MainWindowTest, AFailingSaveKeepsTheWindowOpenWithItsMessage) {
    plantSavedSettings();
    start();
    showActive();
    // Makes the write of this one value fail in the middle of the save.
    registry_.refusedWrites = {"Vyp"};
    {
        // Has to be watching before the click, which is sent and so returns after the box has been
        // closed.
        const BoxWatch boxes;
        click("Button2");
        expectTheBox(boxes, "Failed to set data for 'Vyp'");
    }
    EXPECT_EQ(closes_, 0);
    // A failed save has to undo the close as a whole: no report to the handler, no closed state,
    // and the window still visible.
    EXPECT_FALSE(form().controller().wasClosed());
    EXPECT_TRUE(IsWindowVisible(form().handle()));
}

TEST_F(MainWindowTest, TheEndOfTheSessionEndsTheProgramWithoutTheClose) {
    plantSavedSettings();
    start();
    showActive();
    // Drops what the start has logged, so that the search below sees the events of the session's
    // end alone.
    log_.clear();
    // The question whether the session may end. Answering TRUE agrees to it but closes nothing
    // yet, because another program may still refuse.
    EXPECT_EQ(SendMessageW(form().handle(), WM_QUERYENDSESSION, 0, 0), TRUE);
    EXPECT_EQ(closes_, 0);
    // TRUE in wParam says that the session is really ending; FALSE would mean that it was called
    // off.
    SendMessageW(form().handle(), WM_ENDSESSION, TRUE, 0);
    EXPECT_EQ(closes_, 1);
    EXPECT_TRUE(
        std::none_of(log_.events().begin(), log_.events().end(),
                     [](const std::string& event) { return event.rfind("WriteString", 0) == 0; }))
        << "nothing saved";
}

TEST_F(MainWindowTest, TheTimerTicksTheScheduleAndItsTooltipFollowsAClockTimeSchedule) {
    plantSavedSettings();
    start();
    // In milliseconds: 90,000 seconds, or 25 hours. The label below reads "25h 0m 0s", so the
    // hours run on past a day.
    clock_.tickCount = 90'000'000;
    tick();
    // With nothing armed there is no time to count down, and the tooltip keeps the program's name.
    EXPECT_EQ(form().TrayIcon1().Hint(), "Zelvar");
    // The hidden window's labels take the last tick's texts when it is shown.
    clock_.setTime(22, 29, 58);
    // Armed at 22:29:58 for 22:30, which leaves the two seconds the tooltip shows after the tick.
    click("Button1");
    tick();
    EXPECT_EQ(form().TrayIcon1().Hint(), "0h 0m 2s") << "the tooltip also while hidden";
    showActive();
    // No tick has run since the showing, so the labels got their texts from the showing itself.
    EXPECT_EQ(text("cas"), "25h 0m 0s");
    EXPECT_EQ(text("OKolko"), "0h 0m 2s");
    clock_.setTime(22, 29, 59);
    tick();
    EXPECT_EQ(text("OKolko"), "0h 0m 1s");
    EXPECT_EQ(form().TrayIcon1().Hint(), "0h 0m 1s");
    // Measures afresh at each call, so the width before and after the text changes can be
    // compared.
    const auto width = [&] {
        RECT box{};
        GetWindowRect(control("OKolko"), &box);
        return box.right - box.left;
    };
    const LONG shorter = width();
    // The label grows with its text.
    clock_.setTime(22, 30, 1);
    // Moves the end of the armed schedule to 22:31 while the clock stands at 22:30:01. The 59
    // seconds left add a digit to "0h 0m 1s", which makes the text wider.
    form().controls().spin("Minuta").setValue(31);
    tick();
    EXPECT_EQ(text("OKolko"), "0h 0m 59s");
    EXPECT_GT(width(), shorter);
}

TEST_F(MainWindowTest, ALabelWrittenOutOfSightIsRightTheMomentTheWindowIsBack) {
    // A way back into sight. It tells whether the window has to start in the tray or be minimized
    // first, and holds the step that brings the window back.
    struct Case {
        const char* what;
        bool inTheTray;
        std::function<void(TForm1&)> back;
    };
    const Case cases[] = {
        {"restored from the tray's menu", true,
         [](TForm1& window) {
             PostMessageW(window.TrayIcon1().window(), TTrayIcon::kCommandMessage,
                          TTrayIcon::CommandOf("Obnovi1"), 0);
         }},
        {"a second start", true,
         [](TForm1& window) {
             SendMessageW(window.handle(), platform::SecondStartMessage(), 0, 0);
         }},
        {"restored after a minimize", false,
         [](TForm1& window) { ShowWindow(window.handle(), SW_RESTORE); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plantSavedSettings();
        registry_.plantString("Tray", c.inTheTray ? "1" : "0");
        start();
        // With the Tray setting on, the showing leaves the window hidden. showActive() would fail
        // on that, so its two steps are made here without its checks.
        if (c.inTheTray) {
            form_->setShowCommand(SW_SHOWNORMAL);
            form_->controller().ShowAtStart();
        } else {
            showActive();
            ShowWindow(form().handle(), SW_MINIMIZE);
        }
        dispatchPending();
        // The precondition of the test: the window is hidden, or it is an icon.
        ASSERT_TRUE(!IsWindowVisible(form().handle()) || IsIconic(form().handle()));
        // 7,322 seconds are 2 hours (7,200), 2 minutes (120) and 2 seconds.
        clock_.tickCount = 7'322'000;
        tick();
        EXPECT_NE(text("cas"), "2h 2m 2s") << "nothing written for nobody";

        c.back(form());
        // Some of the ways post their message instead of sending it; the window is back once the
        // queue has been run.
        dispatchPending();
        ASSERT_TRUE(IsWindowVisible(form().handle()));
        ASSERT_FALSE(IsIconic(form().handle()));
        // No further tick has run, so coming back has to bring the label up to date by itself.
        EXPECT_EQ(text("cas"), "2h 2m 2s");
        form_.reset();
        dispatchPending();
    }
}

TEST_F(MainWindowTest, TheTrayMenuRunsTheHandlersAlsoWithTheButtonsDisabledAndTheWindowHidden) {
    plantSavedSettings();
    start();
    // Posts the entry's command to the tray icon's own window, as a choice in its menu would
    // arrive, then runs it. The form is not shown at any point of this test.
    const auto command = [&](const char* entry) {
        PostMessageW(form().TrayIcon1().window(), TTrayIcon::kCommandMessage,
                     TTrayIcon::CommandOf(entry), 0);
        dispatchPending();
    };
    command("Aktivova1");
    EXPECT_TRUE(form().controller().scheduleState().Aktivne);
    command("Aktivova1");
    EXPECT_TRUE(form().controller().scheduleState().Aktivne) << "again, with its button disabled";
    command("Deaktivova1");
    EXPECT_FALSE(form().controller().scheduleState().Aktivne);
    command("Oprograme1");
    // Recorded by the view behind the controller that start() attached, so the command has gone
    // all the way to the dialog.
    EXPECT_EQ(log_.events().back(), "AboutBox");
    command("Koniec1");
    EXPECT_EQ(closes_, 1);
    EXPECT_EQ(registry_.text("X"), "100") << "the position it was loaded with";
}

TEST_F(MainWindowTest, TheLinkTurnsBlackUnderThePointerAndBlueOnlyOverTheBareWindow) {
    plantSavedSettings();
    start();
    showActive();
    EXPECT_EQ(form().web().colour(), form::clBlue);
    // Sent to the link, which does not change its colour by itself; the black comes from the
    // form's handler for the link's mouse move.
    SendMessageW(form().web().window(), WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    EXPECT_EQ(form().web().colour(), form::clBlack);
    // Over a label, over a frame: it stays black.
    for (const char* over : {"Label12", "GroupBox"}) {
        RECT box{};
        GetWindowRect(control(over), &box);
        // Two pixels inside the lower left corner of the control, in screen coordinates. A mouse
        // message carries client coordinates, hence the conversion.
        POINT at{box.left + 2, box.bottom - 2};
        ScreenToClient(form().handle(), &at);
        // Sent to the form, not to the control under the point, so the form has to work out for
        // itself what lies there.
        SendMessageW(form().handle(), WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
        EXPECT_EQ(form().web().colour(), form::clBlack) << over;
    }
    SendMessageW(form().handle(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 300));
    EXPECT_EQ(form().web().colour(), form::clBlue);
}

TEST_F(MainWindowTest, AClickOnTheLinkOpensTheWebAddressAndAFailureShowsTheErrorBoxOnTheWindow) {
    plantSavedSettings();
    start();
    showActive();
    // The two sides of the limit: a result of 34 is a failure and shows the box, 35 is a success
    // and shows none.
    for (const std::uintptr_t result : {std::uintptr_t{34}, std::uintptr_t{35}}) {
        SCOPED_TRACE(result);
        shell_.requests.clear();
        shell_.result = result;
        const BoxWatch boxes;
        PostMessageW(form().web().window(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
        PostMessageW(form().web().window(), WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
        dispatchPending();
        ASSERT_EQ(shell_.requests.size(), 1U);
        EXPECT_EQ(shell_.requests[0].file, BuildMakerData().webAddress);
        // An ASSERT, so that the entry read below is known to exist.
        ASSERT_EQ(boxes.seen().size(), result < 35 ? 1U : 0U);
        if (result < 35) {
            EXPECT_EQ(boxes.seen()[0].caption, "Error");
            EXPECT_EQ(boxes.seen()[0].texts, std::vector<std::string>{"Nastala chyba "});
            // The box has to belong to the main window, which keeps it in front of that window.
            EXPECT_EQ(boxes.seen()[0].owner, form().handle());
        }
    }
}

TEST_F(MainWindowTest, OnlyTheLinkAndEnterHaveTooltipsWithTheirTexts) {
    plantSavedSettings();
    start();
    // The tooltips, top-level windows of their own: the window's, and the
    // link's own.
    struct Search {
        std::vector<HWND> found;
    } search;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM context) {
            wchar_t className[32] = {};
            GetClassNameW(window, className, 32);
            // Compared as a string object; two wchar_t pointers would be compared by address.
            if (std::wstring(className) == TOOLTIPS_CLASSW) {
                reinterpret_cast<Search*>(context)->found.push_back(window);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    std::vector<std::string> tips;
    for (HWND tooltips : search.found) {
        const auto count = static_cast<int>(SendMessageW(tooltips, TTM_GETTOOLCOUNT, 0, 0));
        for (int index = 0; index < count; ++index) {
            wchar_t tip[128] = {};
            TTTOOLINFOW tool{};
            tool.cbSize = sizeof(tool);
            // The control copies the tip's text into this buffer, so it has to be set before the
            // message is sent.
            tool.lpszText = tip;
            SendMessageW(tooltips, TTM_ENUMTOOLSW, static_cast<WPARAM>(index),
                         reinterpret_cast<LPARAM>(&tool));
            // With TTF_IDISHWND the tool's id is itself the handle of the control; without the
            // flag the tool belongs to the window in hwnd.
            const HWND control =
                (tool.uFlags & TTF_IDISHWND) ? reinterpret_cast<HWND>(tool.uId) : tool.hwnd;
            const form::Control* found = form().controls().controlOf(control);
            // The link is compared by its own handle first. A tool that matches nothing becomes
            // "?", which makes the comparison at the end fail instead of passing unnoticed.
            const std::string name = control == form().web().window() ? "web"
                                     : found                          ? std::string(found->name)
                                                                      : "?";
            tips.push_back(name + " " + platform::ToUtf8(tip));
        }
    }
    // Windows are enumerated in no order the test could rely on. Sorted by bytes, the capital of
    // "Enter" comes before "web".
    std::sort(tips.begin(), tips.end());
    EXPECT_EQ(tips, (std::vector<std::string>{"Enter Počká 10s na stlačenie Zružiť a potom vypne.",
                                              "web " + std::string(BuildMakerData().webAddress)}));
}

TEST_F(MainWindowTest, AtAnotherDpiTheLayoutAndTheFontsScale) {
    plantSavedSettings();
    start();
    // The message has to carry a rectangle for the window. The client size expected below comes
    // from the layout, not from this 700 by 520.
    RECT suggested{100, 80, 800, 600};
    SendMessageW(form().handle(), WM_DPICHANGED, MAKEWPARAM(144, 144),
                 reinterpret_cast<LPARAM>(&suggested));
    // MulDiv rounds to the nearest whole number: at one and a half times the design DPI, 100
    // becomes 150, and 11 becomes 17, from 16.5.
    const auto scaled = [](int value) { return MulDiv(value, 144, form::kDesignDpi); };
    const form::Window& laidOut = form::Form1();
    RECT client{};
    GetClientRect(form().handle(), &client);
    EXPECT_EQ(client.right, scaled(laidOut.clientSize.width));
    EXPECT_EQ(client.bottom, scaled(laidOut.clientSize.height));
    const form::Control& button1 = form::ControlNamed(laidOut, "Button1");
    const form::Bounds bounds = form::BoundsInWindow(laidOut, button1);
    RECT button{};
    GetWindowRect(control("Button1"), &button);
    // From screen to client coordinates, so that the frame and the place of the window drop out.
    // The 2 stands for the two corners of the rectangle.
    MapWindowPoints(HWND_DESKTOP, form().handle(), reinterpret_cast<POINT*>(&button), 2);
    EXPECT_EQ(button.left, scaled(bounds.left));
    EXPECT_EQ(button.top, scaled(bounds.top));
    EXPECT_EQ(button.right - button.left, scaled(bounds.width));
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control("Button1"), WM_GETFONT, 0, 0)),
               sizeof(font), &font);
    const form::Font& designed = form::FontOf(laidOut, button1);
    EXPECT_EQ(font.lfHeight, scaled(designed.height));
    EXPECT_EQ(platform::ToUtf8(font.lfFaceName), designed.face);
    EXPECT_EQ(form().controls().scrollingText("Stav").Dpi(), 144);
}

// Paints a control in one colour of its own while it lives, so that the
// screen shows where it is drawn over what lies beneath it.
class SolidPaint {
public:
    // The window procedure is static, so the brush travels to it as the subclass's reference data.
    SolidPaint(HWND window, COLORREF colour) : window_(window), brush_(CreateSolidBrush(colour)) {
        SetWindowSubclass(window_, &procedure, kSubclass, reinterpret_cast<DWORD_PTR>(brush_));
    }
    // The subclass goes first, so that no paint can reach a deleted brush. The control is then
    // invalidated and draws itself again in its usual look.
    ~SolidPaint() {
        RemoveWindowSubclass(window_, &procedure, kSubclass);
        DeleteObject(brush_);
        InvalidateRect(window_, nullptr, TRUE);
    }
    // A copy would remove the same subclass and delete the same brush a second time.
    SolidPaint(const SolidPaint&) = delete;
    SolidPaint& operator=(const SolidPaint&) = delete;

private:
    static constexpr UINT_PTR kSubclass = 0x7E57;
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR, DWORD_PTR brush) {
        // Claims the background as erased, so that nothing but the one colour is drawn.
        if (message == WM_ERASEBKGND) {
            return 1;
        }
        if (message == WM_PAINT) {
            PAINTSTRUCT paint{};
            // BeginPaint also validates the window; without it the WM_PAINT would come again and
            // again.
            HDC dc = BeginPaint(window, &paint);
            RECT area{};
            GetClientRect(window, &area);
            FillRect(dc, &area, reinterpret_cast<HBRUSH>(brush));
            EndPaint(window, &paint);
            return 0;
        }
        return DefSubclassProc(window, message, wParam, lParam);
    }

    HWND window_;
    HBRUSH brush_;
};

// Where two controls overlap, the one the form puts on top is drawn over the
// other: each painted in a colour of its own, the screen shows the upper
// one's colour where they meet and nothing of the lower one's. The layout
// has Aktivovat lie over the frame's area, with Tray two rows into it.
TEST_F(MainWindowTest, WhereControlsOverlapTheUpperOneOfTheFormIsDrawnOverTheOther) {
    plantSavedSettings();
    start();
    showActive();
    // Asks the real windows, not the designed bounds, since a control can differ in size from its
    // design once its text has been measured. Edges that merely touch give an empty intersection
    // and do not count.
    const auto overlaps = test_overlaps::OverlappingControls(
        form::Form1(), [this](const form::Control& lower, const form::Control& upper) {
            const RECT a = support::rectInParent(form().control(lower.name));
            const RECT b = support::rectInParent(form().control(upper.name));
            RECT shared{};
            return IntersectRect(&shared, &a, &b) != FALSE;
        });
    // Runs parallel to overlaps, so one index serves both. The check that follows also keeps the
    // loop from passing with nothing to look at.
    const std::vector<std::string> names = test_overlaps::NamesOf(overlaps);
    // The layout's overlap.
    ASSERT_THAT(names, ::testing::IsSupersetOf({"Tray/Aktivovat", "GroupBox/Aktivovat"}));

    for (std::size_t index = 0; index < overlaps.size(); ++index) {
        const auto& overlap = overlaps[index];
        SCOPED_TRACE(names[index]);
        const RECT a = support::rectInParent(form().control(overlap.lower->name));
        const RECT b = support::rectInParent(form().control(overlap.upper->name));
        RECT shared{};
        IntersectRect(&shared, &a, &b);
        // Gives each pair colours of its own: the first has RGB(40, 200, 30) below and RGB(30, 40,
        // 200) on top. Their blue parts, 30 and 200, keep the two apart at each level.
        const auto level = static_cast<BYTE>(40 + 10 * index);
        const COLORREF lowerColour = RGB(level, 200, 30);
        const COLORREF upperColour = RGB(30, level, 200);
        {
            SolidPaint lower(form().control(overlap.lower->name), lowerColour);
            SolidPaint upper(form().control(overlap.upper->name), upperColour);
            // RDW_UPDATENOW paints before the call returns, so the picture taken next already
            // shows both colours.
            RedrawWindow(form().handle(), nullptr, nullptr,
                         RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            const testing::Picture shown = testing::ScreenPicture(form().handle());
            // A COLORREF has red in its lowest byte, the picture has it in the highest of three:
            // RGB(40, 200, 30) becomes 0x28C81E.
            const auto pixel = [](COLORREF colour) {
                return static_cast<std::uint32_t>(GetRValue(colour)) << 16 |
                       static_cast<std::uint32_t>(GetGValue(colour)) << 8 | GetBValue(colour);
            };
            int upperPixels = 0;
            int lowerPixels = 0;
            for (int y = shared.top; y < shared.bottom; ++y) {
                for (int x = shared.left; x < shared.right; ++x) {
                    upperPixels += shown.at(x, y) == pixel(upperColour) ? 1 : 0;
                    lowerPixels += shown.at(x, y) == pixel(lowerColour) ? 1 : 0;
                }
            }
            // Right and bottom are exclusive, in the loops as in this product, so one pixel of the
            // lower control is enough to fail the test.
            const int all = (shared.right - shared.left) * (shared.bottom - shared.top);
            EXPECT_EQ(upperPixels, all);
            EXPECT_EQ(lowerPixels, 0);
        }
        // Both SolidPaint objects are gone by now; the window is drawn in its usual look before
        // the next pair gets its colours.
        RedrawWindow(form().handle(), nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
}

// Each check box and radio button as wide as the form gives its caption in
// the installed font, at the design DPI and at 150 %.
TEST_F(MainWindowTest, CheckBoxesAndRadioButtonsTakeTheRoomTheFormGivesTheirCaptions) {
    plantSavedSettings();
    start();
    for (const int dpi : {96, 144}) {
        // The form is told of a DPI only when it differs from the one it has, so at the design DPI
        // the layout is checked as the start made it.
        if (dpi != form().controls().dpi()) {
            RECT suggested{100, 80, 800, 600};
            SendMessageW(form().handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                         reinterpret_cast<LPARAM>(&suggested));
        }
        for (const form::Control& control : form::Form1().controls) {
            // Skips the controls without a mark, whose width does not follow from their caption.
            if (!form::HasMark(control.kind)) {
                continue;
            }
            HWND button = form().control(control.name);
            wchar_t caption[64] = {};
            GetWindowTextW(button, caption, 64);
            // Taken from the button after the change of DPI, so the caption is measured in the
            // font it is drawn with.
            const auto font = reinterpret_cast<HFONT>(SendMessageW(button, WM_GETFONT, 0, 0));
            const RECT box = support::rectInParent(button);
            // The caption's measured width is already in pixels of this DPI; the DPI is passed
            // along for the rest of the width.
            EXPECT_EQ(box.right - box.left,
                      form::WidthForCaption(control, TextSize(font, caption).cx, dpi))
                << control.name << " at " << dpi;
        }
    }
}

}  // namespace
}  // namespace zelvar::win32::ui
