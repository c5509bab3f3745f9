#pragma once

// Watches for the message boxes of the test's thread, as the user sees
// them, and presses the OK button of each once it has been looked at.
#include <functional>
#include <string>
#include <vector>

#include "win32/platform/utf16.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32::support {

struct SeenBox {
    std::string caption;
    std::vector<std::string> texts;  // of the static controls that are not icons
    HICON icon = nullptr;
    std::vector<int> buttons;  // the ids of the buttons shown
    HWND owner = nullptr;
    bool ownerEnabled = false;  // while the box was open
    RECT frame{};               // on the screen, once it was shown
};

// A box is looked at from a message of its own, which its loop dispatches
// once the box has been shown; `whileOpen` then acts inside its wait, and
// the box's OK is pressed. A box that could not be pressed is closed after
// a while, so that the test fails instead of hanging.
class BoxWatch {
public:
    explicit BoxWatch(std::function<void(const SeenBox&)> whileOpen = {})
        : whileOpen_(std::move(whileOpen)) {
        watch_ = this;
        messages_ = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                    nullptr, nullptr);
        SetWindowLongPtrW(messages_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&BoxWatch::onLook));
        hook_ = SetWindowsHookExW(WH_CBT, &BoxWatch::onEvent, nullptr, GetCurrentThreadId());
        timer_ = SetTimer(nullptr, 0, 20000, &BoxWatch::onTimeout);
    }
    ~BoxWatch() {
        KillTimer(nullptr, timer_);
        UnhookWindowsHookEx(hook_);
        DestroyWindow(messages_);
        watch_ = nullptr;
    }
    BoxWatch(const BoxWatch&) = delete;
    BoxWatch& operator=(const BoxWatch&) = delete;

    const std::vector<SeenBox>& seen() const { return seen_; }

private:
    static constexpr UINT kLook = WM_APP + 77;

    static std::string className(HWND window) {
        wchar_t name[64] = {};
        GetClassNameW(window, name, 64);
        return platform::ToUtf8(name);
    }
    static std::string textOf(HWND window) {
        std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
        text.resize(static_cast<std::size_t>(
            GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
        return platform::ToUtf8(text);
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
            PostMessageW(watch_->messages_, kLook, wParam, 0);
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static LRESULT CALLBACK onLook(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message != kLook || watch_ == nullptr) {
            return DefWindowProcW(window, message, wParam, lParam);
        }
        const auto box = reinterpret_cast<HWND>(wParam);
        SeenBox seen;
        seen.caption = textOf(box);
        seen.owner = GetWindow(box, GW_OWNER);
        seen.ownerEnabled = seen.owner && IsWindowEnabled(seen.owner);
        GetWindowRect(box, &seen.frame);
        EnumChildWindows(box, &BoxWatch::lookAtControl, reinterpret_cast<LPARAM>(&seen));
        watch_->seen_.push_back(seen);
        if (watch_->whileOpen_) {
            watch_->whileOpen_(seen);
        }
        PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
        return 0;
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
    std::function<void(const SeenBox&)> whileOpen_;
    HWND messages_ = nullptr;
    HHOOK hook_ = nullptr;
    UINT_PTR timer_ = 0;
    HWND last_ = nullptr;
    std::vector<SeenBox> seen_;
};

}  // namespace zelvar::win32::support
