#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/shell.h"
#include "form/window.h"
#include "win32/ui/bare_surface.h"
#include "win32/ui/form_font.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32::ui {

// A label that is a link: the main window's `web` and the About box's mail
// link `Label4`. Its text, underlined in the form's font and colour (blue),
// on the window's background, with the hand pointer and its tooltip; a
// click (the left button pressed and released on it) opens its address
// through the shell, and the error box answers a failure.
//
// The hover colours are its window's: the pointer on the link turns it
// black (the window's webMouseMove or Label4MouseMove), and only the
// pointer on the window's bare surface turns it blue again (FormMouseMove):
//
//     LinkLabel web(window, form::Form1(), "web", shell, maker::kWebAddress, dpi);
//     web.onMouseMove = [this] { webMouseMove(); };   // setColour(form::clBlack)
//     web.onClick = [this] { webClick(); };           // web.open()
//     ...
//     case WM_MOUSEMOVE:                               // in the window's procedure
//         if (IsOverBareSurface(window, lParam)) FormMouseMove();   // setColour(form::clBlue)
//
// Without onMouseMove and onClick it turns black and opens its address by
// itself. An exception from either is shown by the application's exception
// box and ends only that handler.
class LinkLabel {
public:
    // A child window of parent for the form's control of that name, with
    // its id (form::ControlId), its caption and tooltip filled with the
    // maker's data, at its bounds scaled to dpi, sized to its text. The
    // shell opens address and must outlive the link.
    LinkLabel(HWND parent, const form::Window& form, std::string_view name, core::Shell& shell,
              std::string address, int dpi);
    ~LinkLabel();
    LinkLabel(const LinkLabel&) = delete;
    LinkLabel& operator=(const LinkLabel&) = delete;

    HWND window() const { return window_; }
    const std::string& address() const { return address_; }

    form::TColor colour() const { return colour_; }
    // Repaints the link when the colour is a new one; the same colour
    // again changes nothing.
    void setColour(form::TColor colour);

    // Opens the address through the shell; a result below 35 shows the
    // error box, modal to the link's window.
    void open();

    // Lays the link out again at another DPI (the window's WM_DPICHANGED).
    void setDpi(int dpi);

    std::function<void()> onMouseMove;
    std::function<void()> onClick;

private:
    template <typename Owner>
    friend LRESULT CALLBACK ObjectWindowProcedure(HWND, UINT, WPARAM, LPARAM);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void paint(HDC dc);
    void mouseMoved();
    void clicked();

    const form::Window& form_;
    const form::Control& control_;
    core::Shell& shell_;
    std::string address_;
    std::wstring text_;
    HWND window_ = nullptr;
    HWND tooltip_ = nullptr;
    std::wstring tip_;
    FormFont font_;
    form::TColor colour_;
    bool pressed_ = false;
};

}  // namespace zelvar::win32::ui
