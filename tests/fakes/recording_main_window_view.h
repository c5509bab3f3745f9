#pragma once

#include <exception>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "form/color.h"
#include "frontend/main_window_view.h"
#include "frontend/minimize_to_tray.h"
#include "tests/fakes/event_log.h"
#include "tests/fakes/recording_form_view.h"

namespace zelvar::fakes {

// The main window as its controller sees it: the controls of the form as
// plain state (RecordingFormView), where the window is (its carrier of the
// minimize into the tray, which a test attaches), and the boxes it would
// show, with every call in the log: "ShowWindow", "ShowMinimized",
// "HideWindow", "RestoreWindow", "CloseWindow", "BringToFront",
// "error box", "exception MESSAGE", "colour web black" (or blue, or the
// colour's value).
//
// The window's place follows what it is told: "hidden" as made, "shown",
// "minimized" on the taskbar; each move runs onMoved, which a test wires to
// the controller as the window system's reports of the window are. A close
// request runs onCloseWindow, which a test wires to the controller as the
// window's close event is.
class RecordingMainWindowView : public RecordingFormView,
                                public frontend::MainWindowView,
                                public frontend::WindowInTray {
public:
    explicit RecordingMainWindowView(EventLog& log) : RecordingFormView(log), log_(log) {}

    // WindowInTray.
    frontend::TrayPlacement::Icon trayIcon() const override { return icon; }
    void ShowWindow() override { move("ShowWindow", "shown"); }
    void ShowMinimized() override { move("ShowMinimized", "minimized"); }
    void HideWindow() override { move("HideWindow", "hidden"); }
    void RestoreWindow(bool neverShown) override {
        move(neverShown ? "RestoreWindow never shown" : "RestoreWindow", "shown");
    }

    // MainWindowView.
    void setFontColor(std::string_view control, form::TColor colour) override {
        (void)form::ControlNamed(form, control);
        colours.insert_or_assign(std::string(control), colour);
        log_.add("colour " + std::string(control) + " " + nameOf(colour));
    }
    void CloseWindow() override {
        log_.add("CloseWindow");
        if (onCloseWindow) {
            onCloseWindow();
        }
    }
    void BringToFront() override { log_.add("BringToFront"); }
    void ShowErrorBox() override {
        ++errorBoxes;
        log_.add("error box");
    }
    void ShowException(const std::exception& error) override {
        exceptions.emplace_back(error.what());
        log_.add("exception " + std::string(error.what()));
        if (whileExceptionShown) {
            whileExceptionShown();
        }
    }

    // The colour of a label as the layout or the last setFontColor left it.
    form::TColor colour(std::string_view control) const {
        const auto found = colours.find(std::string(control));
        if (found != colours.end()) {
            return found->second;
        }
        const form::Control& label = form::ControlNamed(form, control);
        return label.font.value_or(form.font).colour;
    }

    // A minimize by the user, as the window system reports it.
    void minimizeByUser() { moveTo("minimized"); }

    // The window's place changed, and with it whether it is on the screen.
    void moveTo(const char* where) {
        place = where;
        if (onMoved) {
            onMoved();
        }
    }
    bool onScreen() const { return place == "shown"; }

    frontend::TrayPlacement::Icon icon = frontend::TrayPlacement::Icon::Shown;
    std::string place = "hidden";
    std::map<std::string, form::TColor> colours;
    int errorBoxes = 0;
    std::vector<std::string> exceptions;
    std::function<void()> onCloseWindow;
    std::function<void()> onMoved;
    std::function<void()> whileExceptionShown;

private:
    void move(const char* event, const char* where) {
        log_.add(event);
        moveTo(where);
    }
    static std::string nameOf(form::TColor colour) {
        if (colour == form::clBlack) {
            return "black";
        }
        if (colour == form::clBlue) {
            return "blue";
        }
        return std::to_string(colour.value());
    }

    EventLog& log_;
};

}  // namespace zelvar::fakes
