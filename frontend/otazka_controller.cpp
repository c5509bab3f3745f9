/*
 * Turns the form's events into handler calls by name: Handle asks the form which handler a
 * control's event is wired to, and the table finds the member to run. The handlers share one
 * countdown and write its value and the answer into two labels; cancelCaption reads the answer
 * back from there.
 */
#include "frontend/otazka_controller.h"

#include <array>

#include "form/otazka_form.h"
#include "frontend/named_handlers.h"

namespace zelvar::frontend {

namespace {

constexpr std::array<NamedHandler<OtazkaController>, 4> kHandlers{{
    {"FormCreate", &OtazkaController::FormCreate},
    {"FormShow", &OtazkaController::FormShow},
    {"Timer1Timer", &OtazkaController::Timer1Timer},
    {"Button1Click", &OtazkaController::Button1Click},
}};

}  // namespace

std::string OtazkaController::cancelCaption() const {
    return view_.text("cancel");
}

void OtazkaController::Handle(std::string_view control, form::Event event) {
    if (const form::EventHandler* handler = form::HandlerOf(form::Otazka(), control, event)) {
        // An event the form wires to nothing is ignored, but a wired name missing from kHandlers
        // throws std::logic_error.
        RunNamed<OtazkaController>(*this, kHandlers, handler->handler);
    }
}

void OtazkaController::FormCreate() {
    Odpocet.restart();
}

void OtazkaController::FormShow() {
    view_.setText("cancel", "false");
    Odpocet.restart();
    view_.setText("casdo", std::to_string(core::Countdown::shownAtStart()));
}

void OtazkaController::Timer1Timer() {
    const bool reachedZero = Odpocet.tick();
    view_.setText("casdo", std::to_string(Odpocet.value()));
    // The caption is written before the close request, so the last value is in the label when the
    // wait ends.
    if (reachedZero) {
        view_.CloseWindow();
    }
}

void OtazkaController::Button1Click() {
    view_.setText("cancel", "true");
}

}  // namespace zelvar::frontend
