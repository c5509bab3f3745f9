#pragma once

#include <exception>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "form/about_box_form.h"
#include "form/lookup.h"
#include "form/maker_text.h"
#include "form/otazka_form.h"
#include "frontend/about_box_controller.h"
#include "frontend/otazka_controller.h"
#include "tests/fakes/event_log.h"

namespace zelvar::fakes {

// The confirmation as its handlers see it: the labels' captions as the form
// gives them, a modal wait that runs whileShown (the dialog's own event
// loop, where the test ticks or presses) and the close requests it gets.
class RecordingOtazkaView : public frontend::OtazkaView {
public:
    explicit RecordingOtazkaView(EventLog& log) : log_(log) {
        for (const form::Control& control : form::Otazka().controls) {
            texts_[std::string(control.name)] = form::TextOf(control.caption, form::MakerData{});
        }
    }

    std::string text(std::string_view control) const override {
        return texts_.at(std::string(form::ControlNamed(form::Otazka(), control).name));
    }
    void setText(std::string_view control, const std::string& text) override {
        texts_.at(std::string(form::ControlNamed(form::Otazka(), control).name)) = text;
        log_.add(std::string(control) + " " + text);
    }
    void RunModal() override {
        log_.add("RunModal");
        shown = true;
        closedWhileShown = false;
        if (whileShown) {
            whileShown();
        }
        shown = false;
    }
    void CloseWindow() override {
        ++closeRequests;
        log_.add("CloseWindow");
        closedWhileShown = closedWhileShown || shown;
    }

    bool shown = false;
    int closeRequests = 0;
    // Whether a close request ended the last wait.
    bool closedWhileShown = false;
    std::function<void()> whileShown;

private:
    EventLog& log_;
    std::map<std::string, std::string> texts_;
};

// The About box as its handlers see it: the link's colour, a modal wait that
// runs whileShown, and the boxes it shows.
class RecordingAboutBoxView : public frontend::AboutBoxView {
public:
    explicit RecordingAboutBoxView(EventLog& log) : log_(log) {}

    void setFontColor(std::string_view control, form::TColor colour) override {
        (void)form::ControlNamed(form::AboutBox(), control);
        colours.insert_or_assign(std::string(control), colour);
    }
    bool isShown() const override { return shown; }
    form::ModalResult RunModal() override {
        log_.add("AboutBox");
        shown = true;
        if (whileShown) {
            whileShown();
        }
        shown = false;
        return result;
    }
    void ShowErrorBox() override {
        ++errorBoxes;
        log_.add("error box");
    }
    void ShowException(const std::exception& error) override {
        exceptions.emplace_back(error.what());
        log_.add("exception " + std::string(error.what()));
    }

    // The link's colour as the layout or the last setFontColor left it.
    form::TColor colour(std::string_view control) const {
        const auto found = colours.find(std::string(control));
        if (found != colours.end()) {
            return found->second;
        }
        const form::Control& label = form::ControlNamed(form::AboutBox(), control);
        return label.font.value_or(form::AboutBox().font).colour;
    }

    bool shown = false;
    form::ModalResult result = form::ModalResult::Ok;
    std::function<void()> whileShown;
    std::map<std::string, form::TColor> colours;
    int errorBoxes = 0;
    std::vector<std::string> exceptions;

private:
    EventLog& log_;
};

}  // namespace zelvar::fakes
