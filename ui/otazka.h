#pragma once

#include <cstdint>
#include <string>

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "core/confirmation_dialog.h"
#include "core/countdown.h"
#include "ui/fixed_dialog.h"

namespace zelvar::ui {

// The confirmation before the shutdown: counts ten seconds down and offers
// Zrušiť. Its answer is the caption of the hidden label `cancel`, "true"
// after Zrušiť and "false" however else the wait ended. The dialog lives for
// the whole run; its timer ticks from creation on, shown or hidden, and a
// showing does not restart it.
class TOtazka : public FixedDialog, public core::ConfirmationDialog {
    Q_OBJECT
public:
    explicit TOtazka(QWidget* parent = nullptr);

    // Shows the dialog modally, centred on the desktop, and returns when the
    // wait has ended; the program's other timers run on meanwhile.
    void ShowModal() override;
    std::string cancelCaption() const override;

    void FormCreate();
    // Every showing starts again with the answer "false" and the counter at 11.
    void FormShow();
    // One second of the countdown; at 0 it asks the dialog to close, which
    // ends a modal wait and changes nothing while the dialog is hidden.
    void Timer1Timer();
    // Zrušiť.
    void Button1Click();

    std::int32_t OdpocetValue() const { return Odpocet.value(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showCountdown();

    QLabel* Label1;
    QLabel* Label2;
    QLabel* casdo;
    QLabel* cancel;
    QPushButton* Button1;
    QTimer* Timer1;
    core::Countdown Odpocet;
};

}  // namespace zelvar::ui
