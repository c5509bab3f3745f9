// The focus a window keeps, as the main window and the dialogs keep it: a
// window of three buttons whose procedure is the default one, which would put
// the focus on the window itself.
#include "win32/ui/kept_focus.h"

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "tests/win32/support/dispatch.h"
#include "win32/platform/windows_api.h"

namespace zelvar::win32::ui {
namespace {

using support::dispatchPending;

HWND makeTopLevel(const wchar_t* caption, int left) {
    static const ATOM windowClass = [] {
        WNDCLASSEXW description{};
        description.cbSize = sizeof(description);
        description.lpfnWndProc = DefWindowProcW;
        description.hInstance = GetModuleHandleW(nullptr);
        description.lpszClassName = L"ZelvarKeptFocusTest";
        return RegisterClassExW(&description);
    }();
    return CreateWindowExW(0, MAKEINTATOM(windowClass), caption,
                           WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, left, 100, 300, 200, nullptr,
                           nullptr, GetModuleHandleW(nullptr), nullptr);
}

class KeptFocusTest : public ::testing::Test {
public:
    void SetUp() override {
        window_ = makeTopLevel(L"kept focus", 100);
        other_ = makeTopLevel(L"another window", 450);
        for (int index = 0; index < 3; ++index) {
            buttons_[index] =
                CreateWindowExW(0, L"BUTTON", L"button", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10,
                                10 + 30 * index, 80, 24, window_, nullptr, nullptr, nullptr);
        }
        // The first one that can take it, as a form's first Tab stop.
        focus_ = std::make_unique<KeptFocus>(window_, [this]() -> HWND {
            for (HWND button : buttons_) {
                if (IsWindowEnabled(button)) {
                    return button;
                }
            }
            return nullptr;
        });
        ShowWindow(other_, SW_SHOWNOACTIVATE);
        ShowWindow(window_, SW_SHOWNORMAL);
        SetForegroundWindow(window_);
        dispatchPending();
    }
    void TearDown() override {
        focus_.reset();
        DestroyWindow(window_);
        DestroyWindow(other_);
        dispatchPending();
    }

    // Away to another window and back, as a user's click there and here.
    void awayAndBack() {
        SetForegroundWindow(other_);
        dispatchPending();
        ASSERT_NE(GetActiveWindow(), window_);
        SetForegroundWindow(window_);
        dispatchPending();
        ASSERT_EQ(GetActiveWindow(), window_);
    }

    std::string focusName() const {
        const HWND focus = GetFocus();
        for (int index = 0; index < 3; ++index) {
            if (focus == buttons_[index]) {
                return "button " + std::to_string(index);
            }
        }
        return focus == window_ ? "the window" : "elsewhere";
    }

    HWND window_ = nullptr;
    HWND other_ = nullptr;
    HWND buttons_[3] = {};
    std::unique_ptr<KeptFocus> focus_;
};

TEST_F(KeptFocusTest, TheFirstActivationGivesTheFocusToTheFirstControl) {
    EXPECT_EQ(focusName(), "button 0");
}

TEST_F(KeptFocusTest, GivesTheFocusBackHoweverItWasLost) {
    struct Case {
        const char* what;
        // Between the focus on button 1 and the look at where it is.
        std::function<void(KeptFocusTest&)> meanwhile;
        const char* focus;
    };
    const Case cases[] = {
        {"another window activated, and this one again",
         [](KeptFocusTest& test) { test.awayAndBack(); }, "button 1"},
        {"the window itself given the focus", [](KeptFocusTest& test) { SetFocus(test.window_); },
         "button 1"},
        {"the window itself given it after another control had it",
         [](KeptFocusTest& test) {
             test.awayAndBack();
             SetFocus(test.buttons_[2]);
             SetFocus(test.window_);
         },
         "button 2"},
        {"the control disabled while the window was inactive",
         [](KeptFocusTest& test) {
             SetForegroundWindow(test.other_);
             dispatchPending();
             EnableWindow(test.buttons_[1], FALSE);
             SetForegroundWindow(test.window_);
         },
         "button 0"},
        {"nothing kept for a new showing",
         [](KeptFocusTest& test) {
             SetForegroundWindow(test.other_);
             dispatchPending();
             test.focus_->forget();
             SetForegroundWindow(test.window_);
         },
         "button 0"},
        {"given back while a control has it: it stays there",
         [](KeptFocusTest& test) {
             SetFocus(test.buttons_[2]);
             test.focus_->giveBack();
         },
         "button 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (HWND button : buttons_) {
            EnableWindow(button, TRUE);
        }
        SetFocus(buttons_[1]);
        ASSERT_EQ(focusName(), "button 1");
        c.meanwhile(*this);
        dispatchPending();
        EXPECT_EQ(focusName(), c.focus);
    }
}

}  // namespace
}  // namespace zelvar::win32::ui
