#include "win32/ui/otazka.h"

#include <limits>

#include "form/otazka_form.h"

namespace zelvar::win32::ui {

namespace {

constexpr std::int32_t kCountdownStart = 11;

}  // namespace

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
    Odpocet = kCountdownStart;
}

void TOtazka::FormShow() {
    setText("cancel", "false");
    Odpocet = kCountdownStart;
    // The label shows at once the 10 that the first tick, up to a second
    // later, writes: it would otherwise keep until then the last number the
    // hidden ticks wrote, negative once the program has run for more than
    // eleven seconds, or flash the counter's 11.
    setText("casdo", std::to_string(Odpocet - 1));
}

void TOtazka::Timer1Timer() {
    // The hidden dialog counts on below zero for the whole run; stopping at
    // the smallest value keeps that defined however long the program runs.
    if (Odpocet > std::numeric_limits<std::int32_t>::min()) {
        --Odpocet;
    }
    setText("casdo", std::to_string(Odpocet));
    if (Odpocet == 0) {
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
