/*
 * Puts a real top-level window through start, minimize and restore, then asks Windows itself what
 * became of it: visible, iconic, focused, in front. The fixture builds the window with two
 * buttons, then the kept focus, then the object under test on top of both. The fake presence
 * decides whether a minimize hides the window or leaves it on the taskbar. Pending messages are
 * dispatched after the steps, so the checks see the settled state rather than one halfway through.
 */
#include "win32/ui/minimize_to_tray.h"

#include <memory>

#include <gtest/gtest.h>

#include "tests/win32/support/dispatch.h"
#include "tests/win32/ui/carried_to_tray.h"
#include "win32/platform/windows_api.h"

namespace zelvar::win32::ui {
namespace {

class FakePresence : public IconPresence {
public:
    // Tests change this after the object under test is built, so they pass only if the presence is
    // asked at the minimize or start, not at construction.
    bool shown = true;
    bool isIconShown() const override { return shown; }
};

using support::dispatchPending;

HWND makeTopLevel(const wchar_t* caption) {
    // Registered once per process: a second registration of the same name would fail and yield
    // atom 0, so later calls reuse the first atom.
    static const ATOM windowClass = [] {
        WNDCLASSEXW description{};
        description.cbSize = sizeof(description);
        description.lpfnWndProc = DefWindowProcW;
        description.hInstance = GetModuleHandleW(nullptr);
        description.lpszClassName = L"ZelvarMinimizeToTrayTest";
        return RegisterClassExW(&description);
    }();
    // Without WS_VISIBLE the window starts hidden, which leaves the first showing to showAtStart
    // or ShowWindow.
    return CreateWindowExW(0, MAKEINTATOM(windowClass), caption,
                           WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 100, 100, 300,
                           200, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

class MinimizeToTrayTest : public ::testing::Test {
protected:
    void SetUp() override {
        window_ = makeTopLevel(L"minimize to tray");
        ASSERT_NE(window_, nullptr);
        // Two buttons, so that a restore that merely focuses the first control can be told from
        // one that gives the focus back.
        first_ = CreateWindowExW(0, L"BUTTON", L"first", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 10,
                                 80, 24, window_, nullptr, nullptr, nullptr);
        second_ = CreateWindowExW(0, L"BUTTON", L"second", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10,
                                  40, 80, 24, window_, nullptr, nullptr, nullptr);
        // The focus as the main window keeps it.
        focus_ = std::make_unique<KeptFocus>(window_);
        minimize_ = std::make_unique<testing::CarriedToTray>(window_, presence_, *focus_);
    }
    void TearDown() override {
        // The reverse of SetUp: minimize_ was given *focus_, and both were given the window, so
        // the window goes last.
        minimize_.reset();
        focus_.reset();
        DestroyWindow(window_);
        dispatchPending();
    }

    void showWithFocusOnSecond() {
        minimize_->showAtStart(SW_SHOWNORMAL);
        SetForegroundWindow(window_);
        SetFocus(second_);
        dispatchPending();
        ASSERT_TRUE(IsWindowVisible(window_));
        ASSERT_EQ(GetFocus(), second_);
    }

    void minimize() {
        // The minimize is asked of the window and not of minimize_, which has to react to it.
        ShowWindow(window_, SW_MINIMIZE);
        dispatchPending();
    }

    // What the restore did, and what its messages did after it.
    void restoreAndExpectShownNormally() {
        minimize_->restore();
        dispatchPending();
        EXPECT_TRUE(IsWindowVisible(window_));
        EXPECT_FALSE(IsIconic(window_));
        EXPECT_FALSE(minimize_->isMinimized());
        EXPECT_EQ(GetForegroundWindow(), window_) << "the restored window is in front";
    }

    FakePresence presence_;
    HWND window_ = nullptr;
    HWND first_ = nullptr;
    HWND second_ = nullptr;
    std::unique_ptr<KeptFocus> focus_;
    std::unique_ptr<testing::CarriedToTray> minimize_;
};

TEST_F(MinimizeToTrayTest, AMinimizeHidesTheWindowAndARestoreBringsItBackWithItsFocus) {
    showWithFocusOnSecond();
    RECT before{};
    GetWindowRect(window_, &before);

    minimize();
    EXPECT_FALSE(IsWindowVisible(window_));
    EXPECT_TRUE(minimize_->isMinimized());

    restoreAndExpectShownNormally();
    EXPECT_EQ(GetFocus(), second_);
    RECT after{};
    GetWindowRect(window_, &after);
    EXPECT_TRUE(EqualRect(&before, &after));
}

TEST_F(MinimizeToTrayTest, WithoutTheIconAMinimizeStaysOnTheTaskbar) {
    showWithFocusOnSecond();
    presence_.shown = false;
    minimize();
    // A minimized window still counts as visible, so both checks are needed: visible and iconic
    // means on the taskbar, while in the tray it is not visible.
    EXPECT_TRUE(IsWindowVisible(window_));
    EXPECT_TRUE(IsIconic(window_));
    EXPECT_TRUE(minimize_->isMinimized());
    restoreAndExpectShownNormally();
}

TEST_F(MinimizeToTrayTest, ARestoreOfAWindowThatIsNotMinimizedDoesNothing) {
    showWithFocusOnSecond();
    // Another window takes the foreground, so a restore that wrongly activated window_ would show.
    const HWND other = makeTopLevel(L"other");
    ShowWindow(other, SW_SHOWNORMAL);
    SetForegroundWindow(other);
    ASSERT_EQ(GetForegroundWindow(), other);

    minimize_->restore();
    dispatchPending();
    EXPECT_EQ(GetForegroundWindow(), other);
    EXPECT_TRUE(IsWindowVisible(window_));
    EXPECT_FALSE(IsIconic(window_));
    DestroyWindow(other);
}

TEST_F(MinimizeToTrayTest, AStartInTheTrayShowsNothingUntilARestore) {
    struct Case {
        bool startMinimized;
        int showCommand;
    };
    // Two ways into the tray: the first two rows ask through startMinimized() with an ordinary
    // show command, the last two through the show command alone.
    for (const Case& row : {Case{true, SW_SHOWNORMAL}, Case{true, SW_SHOWDEFAULT},
                            Case{false, SW_SHOWMINNOACTIVE}, Case{false, SW_SHOWMINIMIZED}}) {
        // A fresh window for each row. The first pass takes down what the framework's own SetUp
        // made, and the last row's window is left for its TearDown.
        TearDown();
        SetUp();
        if (row.startMinimized) {
            // Has to come before showAtStart, which acts on it.
            minimize_->startMinimized();
        }
        minimize_->showAtStart(row.showCommand);
        dispatchPending();
        EXPECT_FALSE(IsWindowVisible(window_)) << row.showCommand;
        EXPECT_TRUE(minimize_->isMinimized()) << row.showCommand;

        restoreAndExpectShownNormally();
        dispatchPending();

        // From then on it goes into the tray like any other time.
        minimize();
        EXPECT_FALSE(IsWindowVisible(window_)) << row.showCommand;
    }
}

TEST_F(MinimizeToTrayTest, AStartInTheTrayWithoutTheIconStartsMinimizedOnTheTaskbar) {
    presence_.shown = false;
    minimize_->startMinimized();
    minimize_->showAtStart(SW_SHOWNORMAL);
    dispatchPending();
    EXPECT_TRUE(IsWindowVisible(window_));
    EXPECT_TRUE(IsIconic(window_));
    restoreAndExpectShownNormally();
}

}  // namespace
}  // namespace zelvar::win32::ui
