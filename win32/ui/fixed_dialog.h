#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "form/window.h"
#include "frontend/dialog_placement.h"
#include "win32/ui/form_controls.h"
#include "win32/ui/kept_focus.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32::ui {

class ModalWait;

// The style of the dialog frame: the title bar with the close box only.
// Under Wine the window manager draws the frame and offers to minimize
// every window, but Wine reports a minimize only to a window with a
// minimize box; there the style has one, so that the wait learns of the
// minimize and undoes it (ModalWait). The box is the window manager's to
// draw there, so the style shows nothing more.
DWORD DialogFrameStyle(bool underWine);

// A small dialog of the program made from its form: a dialog frame with the
// close box only, fixed size, the form's client size scaled to the DPI, the
// window's background and font, and its controls made by FormControls, as
// the main window's are (labels sized to their text, push buttons, the icon
// picture, each with its id, form::ControlId), with a SetTimer per timer
// that runs from creation for the dialog's whole life. Its focus is kept by
// KeptFocus, as the main window's is. It lives until its owner goes and is hidden
// between showings; a close request (the close box, Alt+F4, WM_CLOSE) ends
// a modal wait and otherwise only keeps it hidden, and it never ends the
// program. It has no key of its own: Enter and Escape that no control takes
// do nothing (frontend::DialogActionOf).
class FixedDialog {
public:
    // owner: the main window, which the dialog stays above and which it
    // disables while it waits; null for none. madeByTheDialog: controls of
    // the form that the derived dialog makes itself.
    FixedDialog(const form::Window& form, HWND owner,
                std::initializer_list<std::string_view> madeByTheDialog = {});
    virtual ~FixedDialog();
    FixedDialog(const FixedDialog&) = delete;
    FixedDialog& operator=(const FixedDialog&) = delete;

    // The dialog's window; null once its owner has been destroyed, which
    // takes the dialog with it.
    HWND window() const { return window_; }
    // The child window of a control of the form, or null.
    HWND control(std::string_view name) const;
    // A label's or button's text as it is now.
    std::string text(std::string_view name) const;
    int dpi() const { return dpi_; }

protected:
    // Places and shows the dialog, focuses its first control in tab order
    // and waits until the wait ends, by any way, with the dialog hidden
    // again; answers its modal result (Cancel for a close request and when
    // the program ends). Throws when the dialog is shown already.
    form::ModalResult runModal();
    // Ends the wait with result; the dialog is hidden at once. Nothing when
    // no wait runs.
    void endModal(form::ModalResult result);
    // A close request, as the close box makes it.
    void close();

    // A label's new text; the label takes the size of it.
    void setText(std::string_view name, std::string_view text);
    // A control's window that the derived dialog made (a link).
    void adopt(std::string_view name, HWND made);

    const form::Window& form() const { return form_; }
    HWND owner() const { return owner_; }

    // What happens between the placing and the showing (FormShow).
    virtual void shown() {}
    // A push button pressed, before its modal result ends the wait.
    virtual void buttonPressed(const form::Control& /*button*/) {}
    virtual void timerTicked(const form::Control& /*timer*/) {}
    // The pointer moves over the dialog where no control lies.
    virtual void bareSurfaceMouseMove() {}
    // The layout at a new DPI, for the controls that the derived dialog made.
    virtual void dpiChanged(int /*dpi*/) {}

private:
    template <typename Owner>
    friend LRESULT CALLBACK ObjectWindowProcedure(HWND, UINT, WPARAM, LPARAM);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    // Shows the dialog and runs its wait; ends it with the result.
    form::ModalResult waitModally();
    void sizeToClient();
    // Where frontend::DialogPlacement says at the showing that begins.
    void placeOnScreen();
    void forget();

    const form::Window& form_;
    frontend::DialogPlacement placement_;
    HWND owner_;
    HWND window_ = nullptr;
    int dpi_ = 96;
    FormControls controls_;
    std::unique_ptr<KeptFocus> focus_;
    // The texts, kept for reading after the window has gone.
    std::map<std::string_view, std::string> texts_;
    ModalWait* wait_ = nullptr;
    form::ModalResult result_ = form::ModalResult::None;
};

}  // namespace zelvar::win32::ui
