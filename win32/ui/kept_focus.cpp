#include "win32/ui/kept_focus.h"

#include <stdexcept>
#include <utility>

#include <commctrl.h>

namespace zelvar::win32::ui {

namespace {

constexpr UINT_PTR kSubclassId = 0x5A46;  // one subclass of this kind per window

}  // namespace

KeptFocus::KeptFocus(HWND window, std::function<HWND()> first)
    : window_(window), first_(std::move(first)) {
    if (!SetWindowSubclass(window_, &KeptFocus::subclassProcedure, kSubclassId,
                           reinterpret_cast<DWORD_PTR>(this))) {
        throw std::runtime_error("a window's focus cannot be kept");
    }
}

KeptFocus::~KeptFocus() {
    RemoveWindowSubclass(window_, &KeptFocus::subclassProcedure, kSubclassId);
}

bool KeptFocus::canTake(HWND control) const {
    return control && IsWindow(control) && IsChild(window_, control) && IsWindowVisible(control) &&
           IsWindowEnabled(control);
}

void KeptFocus::giveBack() {
    HWND focus = GetFocus();
    if (focus && focus != window_ && IsChild(window_, focus)) {
        return;
    }
    HWND target = canTake(last_) ? last_ : first_ ? first_() : nullptr;
    if (target) {
        SetFocus(target);
    }
}

LRESULT CALLBACK KeptFocus::subclassProcedure(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam, UINT_PTR, DWORD_PTR self) {
    auto& kept = *reinterpret_cast<KeptFocus*>(self);
    if (message == WM_ACTIVATE && LOWORD(wParam) == WA_INACTIVE) {
        // The focus is still where the user left it, on a minimize too.
        HWND focus = GetFocus();
        if (focus && IsChild(window, focus)) {
            kept.last_ = focus;
        }
    }
    const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
    if (message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam)) {
        kept.giveBack();
    } else if (message == WM_SETFOCUS) {
        // The window itself given the focus: keys must still reach a
        // control, the one that has just had it if it was one of ours.
        const auto previous = reinterpret_cast<HWND>(wParam);
        if (GetFocus() == window && kept.canTake(previous)) {
            SetFocus(previous);
        } else {
            kept.giveBack();
        }
    }
    return result;
}

}  // namespace zelvar::win32::ui
