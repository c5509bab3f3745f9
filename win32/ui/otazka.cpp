#include "win32/ui/otazka.h"

#include "form/events.h"
#include "form/otazka_form.h"

namespace zelvar::win32::ui {

TOtazka::TOtazka(HWND owner) : FixedDialog(form::Otazka(), owner) {
    controller_.Handle(form::Otazka().name, form::Event::Create);
}

TOtazka::TOtazka(const TForm1Parts& /*parts*/, TForm1& owner) : TOtazka(owner.handle()) {}

std::string TOtazka::text(std::string_view control) const {
    return FixedDialog::text(control);
}

void TOtazka::setText(std::string_view control, const std::string& text) {
    FixedDialog::setText(control, text);
}

void TOtazka::RunModal() {
    runModal();
}

void TOtazka::CloseWindow() {
    close();
}

void TOtazka::shown() {
    controller_.Handle(form::Otazka().name, form::Event::Show);
}

void TOtazka::buttonPressed(const form::Control& button) {
    controller_.Handle(button.name, form::Event::Click);
}

void TOtazka::timerTicked(const form::Control& timer) {
    controller_.Handle(timer.name, form::Event::Timer);
}

}  // namespace zelvar::win32::ui
