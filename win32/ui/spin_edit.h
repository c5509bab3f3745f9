#pragma once

#include <optional>

#include "core/beeper.h"
#include "form/control.h"
#include "form/spin_arrows.h"

#include "win32/platform/windows_api.h"

#include <commctrl.h>

namespace zelvar::win32::ui {

// A numeric box, TSpinEdit: an EDIT with an up-down control (UPDOWN_CLASS) as
// its buddy. Its text cannot be typed, pasted or cut into: the EDIT is
// read-only, which also greys out the editing items of its context menu, and
// a key that would change the text sounds the default beep
// (form::kRefusedKeyBeep). It still looks like a box to type into while it is
// enabled.
//
// The value changes only by 1 at a time and stops at the ends of the range:
// the Up and Down keys step at once; an arrow button follows
// form::SpinArrows, stepping when it is released with the pointer still over
// it and, held down, also after 400 ms and then every 100 ms while the
// pointer stays on it. The up-down's own
// stepping on the press, with its accelerating repeat, is refused. Pressing
// an arrow puts the focus into the box. The wheel does not step it.
//
// The parent window hands on the up-down's notifications (notify()).
class TSpinEdit {
public:
    static constexpr int kFirstRepeatMs = form::SpinArrows::kFirstRepeatMs;
    static constexpr int kRepeatMs = form::SpinArrows::kRepeatMs;
    // The repeat of a held arrow: a timer of the arrows' window beside the
    // up-down's own.
    static constexpr UINT_PTR kRepeatTimer = 0x5A53;

    // The box fills bounds (in the parent's client pixels), the arrows at
    // its right edge inside them.
    TSpinEdit(HWND parent, int id, core::Beeper& beeper, const form::SpinSettings& settings,
              const RECT& bounds);
    ~TSpinEdit();
    TSpinEdit(const TSpinEdit&) = delete;
    TSpinEdit& operator=(const TSpinEdit&) = delete;

    HWND edit() const { return edit_; }
    HWND arrows() const { return arrows_; }

    // The number the text holds, or the minimum when it holds none.
    int Value() const;
    // Clamped into the range.
    void setValue(int value);
    int MinValue() const { return settings_.minimum; }
    int MaxValue() const { return settings_.maximum; }

    void setEnabled(bool enabled);
    bool isEnabled() const;
    void setBounds(const RECT& bounds);
    void setFont(HFONT font);

    // A notification of the parent's WM_NOTIFY: the answer for the up-down's
    // own steps, or nothing when it is not this box's.
    std::optional<LRESULT> notify(const NMHDR& header);

    // The colours of the read-only EDIT, which asks for them as a static
    // text does: a box's while it is enabled.
    std::optional<LRESULT> colour(HWND control, HDC dc) const;

private:
    using Arrow = form::SpinArrows::Arrow;

    static LRESULT CALLBACK editProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                          UINT_PTR id, DWORD_PTR self);
    static LRESULT CALLBACK arrowsProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                            UINT_PTR id, DWORD_PTR self);
    LRESULT editMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT arrowsMessage(UINT message, WPARAM wParam, LPARAM lParam);

    Arrow arrowAt(LPARAM point) const;
    void pressArrow(Arrow arrow);
    void releaseArrow();
    void step(int by);
    void refuse();

    core::Beeper& beeper_;
    form::SpinSettings settings_;
    HWND edit_ = nullptr;
    HWND arrows_ = nullptr;
    form::SpinArrows held_;
};

}  // namespace zelvar::win32::ui
