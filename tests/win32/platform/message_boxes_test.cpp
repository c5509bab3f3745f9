// The boxes as the user sees them: real message boxes in the test run's Wine
// session, looked at and closed by a hook on the test's thread as soon as
// they are activated.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win32/platform/application_message_box.h"
#include "win32/platform/exception_box.h"
#include "win32/platform/utf16.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32::platform {
namespace {

struct SeenBox {
    std::string caption;
    std::vector<std::string> texts;  // of the static controls that are not icons
    HICON icon = nullptr;
    std::vector<int> buttons;  // the ids of the buttons shown
    HWND owner = nullptr;
};

// Watches for the message boxes of the test's thread and presses the OK
// button of each once it has been looked at. A box that could not be
// pressed is closed after a while, so that the test fails instead of hanging.
class BoxWatch {
public:
    BoxWatch() {
        watch_ = this;
        hook_ = SetWindowsHookExW(WH_CBT, &BoxWatch::onEvent, nullptr, GetCurrentThreadId());
        timer_ = SetTimer(nullptr, 0, 20000, &BoxWatch::onTimeout);
    }
    ~BoxWatch() {
        KillTimer(nullptr, timer_);
        UnhookWindowsHookEx(hook_);
        watch_ = nullptr;
    }
    const std::vector<SeenBox>& seen() const { return seen_; }

private:
    static std::string className(HWND window) {
        wchar_t name[64] = {};
        GetClassNameW(window, name, 64);
        return ToUtf8(name);
    }
    static std::string textOf(HWND window) {
        std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
        text.resize(static_cast<std::size_t>(
            GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
        return ToUtf8(text);
    }
    static bool shown(HWND control) {
        return (GetWindowLongW(control, GWL_STYLE) & WS_VISIBLE) != 0;
    }

    static BOOL CALLBACK lookAtControl(HWND control, LPARAM seenBox) {
        auto& box = *reinterpret_cast<SeenBox*>(seenBox);
        if (!shown(control)) {
            return TRUE;
        }
        const std::string kind = className(control);
        const auto style = static_cast<DWORD>(GetWindowLongW(control, GWL_STYLE));
        if (kind == "Button") {
            box.buttons.push_back(GetDlgCtrlID(control));
        } else if (kind == "Static" && (style & SS_TYPEMASK) == SS_ICON) {
            box.icon = reinterpret_cast<HICON>(SendMessageW(control, STM_GETICON, 0, 0));
        } else if (kind == "Static" && !textOf(control).empty()) {
            box.texts.push_back(textOf(control));
        }
        return TRUE;
    }

    static LRESULT CALLBACK onEvent(int code, WPARAM wParam, LPARAM lParam) {
        const auto window = reinterpret_cast<HWND>(wParam);
        if (code == HCBT_ACTIVATE && watch_ != nullptr && className(window) == "#32770" &&
            window != watch_->last_) {
            watch_->last_ = window;
            SeenBox box;
            box.caption = textOf(window);
            box.owner = GetWindow(window, GW_OWNER);
            EnumChildWindows(window, &BoxWatch::lookAtControl, reinterpret_cast<LPARAM>(&box));
            watch_->seen_.push_back(box);
            PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(window, IDOK)));
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static BOOL CALLBACK closeBox(HWND window, LPARAM /*unused*/) {
        if (className(window) == "#32770") {
            EndDialog(window, IDCANCEL);
        }
        return TRUE;
    }
    static void CALLBACK onTimeout(HWND /*window*/, UINT /*message*/, UINT_PTR /*id*/,
                                   DWORD /*time*/) {
        EnumThreadWindows(GetCurrentThreadId(), &BoxWatch::closeBox, 0);
    }

    static inline BoxWatch* watch_ = nullptr;
    HHOOK hook_ = nullptr;
    UINT_PTR timer_ = 0;
    HWND last_ = nullptr;
    std::vector<SeenBox> seen_;
};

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
}  // namespace zelvar::win32::platform
