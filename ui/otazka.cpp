#include "ui/otazka.h"

#include <limits>

#include "ui/button.h"
#include "ui/centre_on_screen.h"
#include "ui/fonts.h"
#include "ui/label_placement.h"

namespace zelvar::ui {

namespace {

constexpr std::int32_t kCountdownStart = 11;

}  // namespace

TOtazka::TOtazka(QWidget* parent) : FixedDialog(QSize(297, 124), parent) {
    setObjectName(QStringLiteral("Otazka"));
    setWindowTitle(QStringLiteral("Vypína sa..."));
    setFont(fonts::windowFont());

    Label1 =
        makeLabel(*this, QStringLiteral("Label1"),
                  QStringLiteral("Ak chcete zrušiť vypnutie, stlačte na Zrušiť...."), {40, 24});
    Label2 = makeLabel(*this, QStringLiteral("Label2"), QStringLiteral("Čas do vypnutia počítača:"),
                       {64, 48});
    casdo = new QLabel(this);
    casdo->setObjectName(QStringLiteral("casdo"));
    casdo->setFont(fonts::countdownFont());
    casdo->setText(QStringLiteral("0 s"));
    placeAutoSized(*casdo, {192, 48});
    keepFittedWhenShown(*casdo);

    cancel = new QLabel(QStringLiteral("false"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setGeometry(240, 80, 22, 13);
    cancel->hide();

    Button1 = new TButton(QStringLiteral("Zrušiť"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(104, 80, 75, 25);
    // Not the cancel button: Escape does nothing.
    connect(Button1, &QPushButton::clicked, this, [this] {
        Button1Click();
        reject();
    });

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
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
