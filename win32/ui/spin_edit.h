#pragma once

#include <optional>

#include "core/beeper.h"
#include "form/control.h"
#include "frontend/spin_edit_model.h"

#include "win32/platform/windows_api.h"

#include <commctrl.h>

namespace zelvar::win32::ui {

// A numeric box, TSpinEdit: an EDIT with an up-down control (UPDOWN_CLASS) as
// its buddy, whose behaviour is frontend::SpinEditModel's, to which they hand
// their keys, clicks and ticks. The EDIT is read-only, which also greys out
// the editing items of its context menu, and still looks like a box to type
// into while it is enabled. The parent hands on the up-down's notifications.
class TSpinEdit : private frontend::SpinEditHooks {
public:
    // The repeat of a held arrow, beside the up-down's own timer.
    static constexpr UINT_PTR kRepeatTimer = 0x5A53;

    // The box fills bounds (in the parent's client pixels), the arrows at
    // its right edge inside them.
    TSpinEdit(HWND parent, int id, core::Beeper& beeper, const form::SpinSettings& settings,
              const RECT& bounds);
    ~TSpinEdit() override;
    TSpinEdit(const TSpinEdit&) = delete;
    TSpinEdit& operator=(const TSpinEdit&) = delete;

    HWND edit() const { return edit_; }
    HWND arrows() const { return arrows_; }

    int Value() const { return model_.Value(); }
    void setValue(int value) { model_.SetValue(value); }

    void setEnabled(bool enabled);
    void setBounds(const RECT& bounds);
    void setFont(HFONT font);

    // A notification of the parent's WM_NOTIFY: the answer for the up-down's
    // own steps, or nothing when it is not this box's.
    std::optional<LRESULT> notify(const NMHDR& header) const;

    // The colours of the read-only EDIT, which asks for them as a static
    // text does: a box's while it is enabled.
    std::optional<LRESULT> colour(HWND control, HDC dc) const;

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR id, DWORD_PTR self);
    LRESULT editMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT arrowsMessage(UINT message, WPARAM wParam, LPARAM lParam);
    frontend::SpinArrow arrowAt(LPARAM point) const;

    void ShowValue(int value, std::string_view text) override;
    void TakeFocus() override { SetFocus(edit_); }
    void StartRepeat(int period) override {
        SetTimer(arrows_, kRepeatTimer, static_cast<UINT>(period), nullptr);
    }
    void StopRepeat() override { KillTimer(arrows_, kRepeatTimer); }

    HWND edit_ = nullptr;
    HWND arrows_ = nullptr;
    frontend::SpinEditModel model_;
};

}  // namespace zelvar::win32::ui
