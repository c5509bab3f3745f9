#include "ui/otazka.h"

#include <limits>

#include "form/otazka_form.h"
#include "ui/centre_on_screen.h"
#include "ui/fonts.h"
#include "ui/form_widgets.h"
#include "ui/label_placement.h"

namespace zelvar::ui {

namespace {

constexpr std::int32_t kCountdownStart = 11;

}  // namespace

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
    Odpocet = kCountdownStart;
}

void TOtazka::FormShow() {
    cancel->setText(QStringLiteral("false"));
    Odpocet = kCountdownStart;
    // The label shows at once the 10 that the first tick, up to a second
    // later, writes: it would otherwise keep until then the last number the
    // hidden ticks wrote, negative once the program has run for more than
    // eleven seconds, or flash the counter's 11.
    setFittedText(*casdo, QString::number(Odpocet - 1));
}

void TOtazka::Timer1Timer() {
    // The hidden dialog counts on below zero for the whole run; stopping at the
    // smallest value keeps that defined however long the program runs.
    if (Odpocet > std::numeric_limits<std::int32_t>::min()) {
        --Odpocet;
    }
    showCountdown();
    if (Odpocet == 0) {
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
    setFittedText(*casdo, QString::number(Odpocet));
}

}  // namespace zelvar::ui
