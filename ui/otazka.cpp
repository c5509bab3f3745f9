#include "ui/otazka.h"

#include "form/otazka_form.h"
#include "ui/centre_on_screen.h"
#include "ui/fonts.h"
#include "ui/form_widgets.h"
#include "ui/label_placement.h"

namespace zelvar::ui {

TOtazka::TOtazka(QWidget* parent) : FixedDialog(ClientSizeOf(form::Otazka()), parent) {
    const form::Window& layout = form::Otazka();
    setObjectName(TextOf(layout.name));
    setWindowTitle(TextOf(layout.caption));
    setFont(fonts::fromForm(layout.font));

    const FormWidgets widgets = FormWidgets::Build(layout, *this);
    Label1 = widgets.get<QLabel>("Label1");
    Label2 = widgets.get<QLabel>("Label2");
    casdo = widgets.get<QLabel>("casdo");
    keepFittedWhenShown(*casdo);
    cancel = widgets.get<QLabel>("cancel");
    Button1 = widgets.get<QPushButton>("Button1");
    Timer1 = widgets.get<QTimer>("Timer1");

    // Not the cancel button: Escape does nothing.
    connect(Button1, &QPushButton::clicked, this, [this] {
        Button1Click();
        reject();
    });
    connect(Timer1, &QTimer::timeout, this, &TOtazka::Timer1Timer);
    Timer1->start();

    FormCreate();
}

void TOtazka::ShowModal() {
    runModal();
}

std::string TOtazka::cancelCaption() const {
    return cancel->text().toStdString();
}

void TOtazka::FormCreate() {
    Odpocet.restart();
}

void TOtazka::FormShow() {
    cancel->setText(QStringLiteral("false"));
    Odpocet.restart();
    setFittedText(*casdo, QString::number(core::Countdown::shownAtStart()));
}

void TOtazka::Timer1Timer() {
    const bool reachedZero = Odpocet.tick();
    showCountdown();
    if (reachedZero) {
        close();
    }
}

void TOtazka::Button1Click() {
    cancel->setText(QStringLiteral("true"));
}

void TOtazka::showEvent(QShowEvent* event) {
    centreOnScreen(*this);
    FormShow();
    FixedDialog::showEvent(event);
}

void TOtazka::showCountdown() {
    setFittedText(*casdo, QString::number(Odpocet.value()));
}

}  // namespace zelvar::ui
