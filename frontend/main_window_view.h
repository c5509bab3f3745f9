#pragma once

#include <exception>
#include <string_view>

#include "core/form_view.h"
#include "form/color.h"

namespace zelvar::frontend {

// The main window of an edition as its controller sees it: its controls by
// the form's names (core::FormView) and the little else its handlers ask of
// it; its place on the screen and in the tray is carried out by the
// window's WindowInTray (frontend/minimize_to_tray.h). The window builds
// its controls from the form, draws, forwards its events to the controller
// (frontend/main_window_controller.h) and carries out these calls; it
// decides nothing of its own.
class MainWindowView : public virtual core::FormView {
public:
    // A label's font colour: the web link's hover colours.
    virtual void setFontColor(std::string_view control, form::TColor colour) = 0;

    // A close of the window as its title bar's close button asks for it;
    // the window asks the controller (MainWindowController::Closing).
    virtual void CloseWindow() = 0;
    // A second start of the session while the window is shown: the window
    // comes to the front and is activated, or the dialog or box that waits
    // on it.
    virtual void BringToFront() = 0;

    // The box of a link that the shell could not open: "Nastala chyba ",
    // modal to the window. Returns once it is closed.
    virtual void ShowErrorBox() = 0;
    // The application's exception box for an error that ended a handler,
    // modal to what the program shows now. Returns once it is closed.
    virtual void ShowException(const std::exception& error) = 0;
};

}  // namespace zelvar::frontend
