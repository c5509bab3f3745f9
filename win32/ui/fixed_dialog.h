#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "form/window.h"
#include "win32/ui/form_font.h"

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
// window's background and font, and a child window per control (labels
// sized to their text, push buttons, the icon picture) with its id
// (form::ControlId), and a SetTimer per timer that runs from creation for
// the dialog's whole life. It lives until its owner goes and is hidden
// between showings; a close request (the close box, Alt+F4, WM_CLOSE) ends
// a modal wait and otherwise only keeps it hidden, and it never ends the
// program. It has no key of its own: Escape does nothing.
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
    void makeControls(std::initializer_list<std::string_view> madeByTheDialog);
    void layout();
    void sizeToClient();
    void fitLabel(const form::Control& label);
    void placeOnScreen();
    void focusFirstControl();
    void restoreFocus();
    void drawIcon(const DRAWITEMSTRUCT& item);
    LRESULT colourStatic(HDC dc, HWND control);
    const form::Control* controlOfWindow(HWND child) const;
    void forget();

    const form::Window& form_;
    HWND owner_;
    HWND window_ = nullptr;
    int dpi_ = 96;
    HBRUSH background_ = nullptr;
    bool ownsBackground_ = false;
    // The controls that have a child window, by name, and their own fonts.
    std::map<std::string_view, HWND> controls_;
    std::map<std::string_view, FormFont> fonts_;
    // The texts, kept for reading after the window has gone.
    std::map<std::string_view, std::string> texts_;
    HICON icon_ = nullptr;
    HWND lastFocus_ = nullptr;
    ModalWait* wait_ = nullptr;
    form::ModalResult result_ = form::ModalResult::None;
};

}  // namespace zelvar::win32::ui
