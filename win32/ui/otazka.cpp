#include "win32/ui/otazka.h"

#include "form/otazka_form.h"

namespace zelvar::win32::ui {

TOtazka::TOtazka(HWND owner) : FixedDialog(form::Otazka(), owner) {
    FormCreate();
}

void TOtazka::ShowModal() {
    runModal();
}

std::string TOtazka::cancelCaption() const {
    return text("cancel");
}

void TOtazka::FormCreate() {
    Odpocet.restart();
}

void TOtazka::FormShow() {
    setText("cancel", "false");
    Odpocet.restart();
    setText("casdo", std::to_string(core::Countdown::shownAtStart()));
}

void TOtazka::Timer1Timer() {
    const bool reachedZero = Odpocet.tick();
    setText("casdo", std::to_string(Odpocet.value()));
    if (reachedZero) {
        close();
    }
}

void TOtazka::Button1Click() {
    setText("cancel", "true");
}

void TOtazka::shown() {
    FormShow();
}

void TOtazka::buttonPressed(const form::Control& button) {
    if (button.name == "Button1") {
        Button1Click();
    }
}

void TOtazka::timerTicked(const form::Control& timer) {
    if (timer.name == "Timer1") {
        Timer1Timer();
    }
}

}  // namespace zelvar::win32::ui
