#pragma once

#include <functional>

#include "win32/platform/windows_api.h"

namespace zelvar::win32::ui {

// The keyboard focus of a window with controls, kept as a dialog keeps it:
// the control that had it when the window went inactive gets it back when
// the window is activated again, also when it comes back from the tray, and
// when the window itself is given the focus (as Wine does when a window
// manager activates it late) the control that has just had it takes it
// again, if it was one of the window's. With none to give back, or one that
// can no longer take it (hidden, disabled), the focus goes to first(), the
// first control in tab order that can take it. The main window and the
// dialogs keep their focus here, and MinimizeToTray gives it back here.
//
// It subclasses the window (SetWindowSubclass): it sees WM_ACTIVATE and
// WM_SETFOCUS after the window's own handling, which should leave the focus
// alone (answer them without DefWindowProcW, which would put the focus on
// the window itself) but need not.
class KeptFocus {
public:
    // first: the control that takes the focus when none is given back, or
    // null; none given, nothing.
    KeptFocus(HWND window, std::function<HWND()> first = {});
    ~KeptFocus();
    KeptFocus(const KeptFocus&) = delete;
    KeptFocus& operator=(const KeptFocus&) = delete;

    // Gives the focus back, unless a control of the window has it: to the
    // control that had it, or to the first one.
    void giveBack();
    // Keeps nothing to give back: a new showing of a dialog starts at its
    // first control.
    void forget() { last_ = nullptr; }
    // The control that will get the focus back.
    HWND kept() const { return last_; }

private:
    static LRESULT CALLBACK subclassProcedure(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam, UINT_PTR id, DWORD_PTR self);
    bool canTake(HWND control) const;

    HWND window_;
    std::function<HWND()> first_;
    HWND last_ = nullptr;
};

}  // namespace zelvar::win32::ui
