#include "qt/ui/otazka.h"

#include "form/events.h"
#include "form/otazka_form.h"
#include "qt/ui/form_events.h"
#include "qt/ui/main_window.h"

namespace zelvar::ui {

namespace {

const form::Window& Form() {
    return form::Otazka();
}

}  // namespace

TOtazka::TOtazka(QWidget* parent) : FixedDialog(Form(), parent) {
    widgets_ = FormWidgets::Build(Form(), *this);

    ConnectEvents(Form(), widgets_, *this, [this](std::string_view control, form::Event event) {
        controller_.Handle(control, event);
    });
    // Zrušiť is not the cancel button: Escape does nothing.
    EndWaitWithModalResults(Form(), widgets_, *this);
    StartTimers(Form(), widgets_);

    controller_.Handle(Form().name, form::Event::Create);
}

TOtazka::TOtazka(const TForm1Parts& /*parts*/, TForm1& owner) : TOtazka(&owner) {}

std::string TOtazka::text(std::string_view control) const {
    return widgets_.text(control);
}

void TOtazka::setText(std::string_view control, const std::string& text) {
    widgets_.setText(control, text);
}

void TOtazka::RunModal() {
    runModal();
}

void TOtazka::CloseWindow() {
    close();
}

void TOtazka::showEvent(QShowEvent* event) {
    FixedDialog::showEvent(event);
    controller_.Handle(Form().name, form::Event::Show);
}

}  // namespace zelvar::ui
