#pragma once

#include <functional>

#include "win32/platform/windows_api.h"

namespace zelvar::win32::ui {

class FocusMoves;

// The modal wait of the program's dialogs, a message loop of their own as
// Windows' dialogs have one: while it runs the dialog's owner, the main
// window, is disabled, and every other window of the program goes on
// working: the timers tick, and the tray icon (a window of its own, not
// owned by the main window) answers its clicks and its menu, which may end
// the program or show another dialog on top.
//
// Waits nest: a dialog shown from inside another's wait (the About box from
// the tray menu while the confirmation waits, the confirmation from the
// schedule's tick while the About box waits) runs its wait inside the other,
// and the owner is enabled again only when the wait that disabled it ends.
//
// The program ends by WM_QUIT (PostQuitMessage, when the main window has
// closed). A wait that takes it ends at once and posts it again, so that
// every wait around it and at last the program's own loop end too: that is
// how a dialog learns that the program is ending. The code that showed the
// dialog runs on after its ShowModal first (the shutdown sequence launches
// its command), as it does when the main window's destruction takes the
// owned dialogs with it.
class ModalWait {
public:
    // Begins the wait: disables the owner (if not disabled already) and
    // watches it, so that a dialog that waits on it comes back above it
    // with it from the tray or the taskbar. owner may be null. A minimize
    // of the dialog itself is undone: it has no taskbar button to come back
    // by, and the window it blocks cannot bring it back. controls: the
    // dialog's controls made from its form, for their keys; they must
    // outlive the wait.
    ModalWait(HWND dialog, HWND owner, const FocusMoves& controls);
    // end(), if not done yet.
    ~ModalWait();
    ModalWait(const ModalWait&) = delete;
    ModalWait& operator=(const ModalWait&) = delete;

    // Takes and dispatches the thread's messages, with the dialog keys of
    // the waiting dialogs (TranslateDialogKey), until ended() answers true
    // after a message. Answers false when it ended because the program is
    // ending (WM_QUIT, posted again).
    bool run(const std::function<bool()>& ended);

    // Ends the wait, also one that others run inside, and gives the owner
    // back: the last wait on it to end enables it again if a wait disabled
    // it, and activates it if the dialog was active, unless it is out of
    // sight; while another dialog still waits on it, that one comes forward
    // instead. Call it before hiding the dialog, so that Windows does not
    // hand the activation to another program. A second call does nothing.
    void end();

private:
    static LRESULT CALLBACK dialogSubclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                           UINT_PTR id, DWORD_PTR owner);
    static LRESULT CALLBACK ownerSubclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                          UINT_PTR id, DWORD_PTR dialog);

    HWND dialog_;
    HWND owner_;
};

// The keys of a dialog that waits, for the message about to be dispatched;
// answers true when it has taken the message. What a key does is
// frontend::ActionOf's for the focused control and frontend::DialogActionOf's
// for the dialog (no button of the dialogs is a default button and none is a
// cancel button): Enter presses the focused push button once for each press,
// Escape does nothing, and a control made from the form moves the focus
// itself on Tab, in the form's tab order. Space presses a button as well
// (the button itself does that, on the release), and Alt+letter presses the
// button whose caption marks that letter (form::AccessKeyOf).
// Messages for windows that are not waiting dialogs are not taken.
bool TranslateDialogKey(const MSG& message);

// frontend::BringWaitingWindowsForward for the waits on owner; a hidden one
// is shown again.
void BringWaitingWindowsForward(HWND owner);

}  // namespace zelvar::win32::ui
