#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "form/window.h"
#include "frontend/link_model.h"
#include "win32/ui/bare_surface.h"
#include "win32/ui/form_font.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32::ui {

// A label that is a link: the main window's `web` and the About box's mail
// link `Label4`. Its text in the font and colour of frontend::LinkModel
// (the form's, underlined; blue), on the window's background, with the hand
// pointer and its tooltip. It tells its window when the pointer moves over it and when it is
// clicked (the left button pressed and released on it); the window's controller opens the address
// and sets the hover colours:
//
//     LinkLabel web(window, form::Form1(), "web", dpi);
//     web.onMouseMove = [this] { controller.Handle("web", form::Event::MouseMove); };
//     web.onClick = [this] { controller.Handle("web", form::Event::Click); };
//
// An exception from either is shown by the application's exception box and
// ends only that handler.
class LinkLabel {
public:
    // A child window of parent for the form's control of that name, with
    // its id (form::ControlId), its caption and tooltip filled with the
    // maker's data, at its bounds scaled to dpi, sized to its text.
    LinkLabel(HWND parent, const form::Window& form, std::string_view name, int dpi);
    ~LinkLabel();
    LinkLabel(const LinkLabel&) = delete;
    LinkLabel& operator=(const LinkLabel&) = delete;

    HWND window() const { return window_; }

    form::TColor colour() const { return model_.colour(); }
    // Repaints the link when the colour is a new one; the same colour
    // again changes nothing.
    void setColour(form::TColor colour);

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
    std::wstring text_;
    HWND window_ = nullptr;
    HWND tooltip_ = nullptr;
    std::wstring tip_;
    frontend::LinkModel model_;
    FormFont font_;
};

}  // namespace zelvar::win32::ui
