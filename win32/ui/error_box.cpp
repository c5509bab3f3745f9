#include "win32/ui/error_box.h"

#include "win32/ui/centre_on_screen.h"

namespace zelvar::win32::ui {

namespace {

constexpr wchar_t kCaption[] = L"Error";
constexpr wchar_t kText[] = L"Nastala chyba ";

// MessageBoxW places its box on the work area of the owner's monitor; this
// box stands centred on the screen. A hook on the thread sees the box as it
// is activated, sized already and not yet on the screen.
class CentreTheBox {
public:
    CentreTheBox()
        : hook_(SetWindowsHookExW(WH_CBT, &CentreTheBox::onEvent, nullptr, GetCurrentThreadId())) {}
    ~CentreTheBox() {
        if (hook_) {
            UnhookWindowsHookEx(hook_);
        }
    }
    CentreTheBox(const CentreTheBox&) = delete;
    CentreTheBox& operator=(const CentreTheBox&) = delete;

private:
    static LRESULT CALLBACK onEvent(int code, WPARAM wParam, LPARAM lParam) {
        if (code == HCBT_ACTIVATE) {
            centre(reinterpret_cast<HWND>(wParam));
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static void centre(HWND box) {
        wchar_t className[16] = {};
        wchar_t caption[16] = {};
        GetClassNameW(box, className, 16);
        GetWindowTextW(box, caption, 16);
        if (lstrcmpW(className, L"#32770") != 0 || lstrcmpW(caption, kCaption) != 0) {
            return;
        }
        CentreOnScreen(box);
    }

    HHOOK hook_;
};

}  // namespace

void ShowErrorBox(HWND owner) {
    const CentreTheBox centre;
    MessageBoxW(owner, kText, kCaption, MB_OK | MB_ICONERROR);
}

}  // namespace zelvar::win32::ui
