#pragma once

#include <cstdint>
#include <string>

#include "core/confirmation_dialog.h"
#include "core/countdown.h"
#include "win32/ui/fixed_dialog.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32::ui {

// The confirmation before the shutdown, "Vypína sa...": counts ten seconds
// down in `casdo` and offers Zrušiť. Its answer is the caption of the
// hidden label `cancel`: "true" after Zrušiť (a click, or Enter or Space on
// it), "false" however else the wait ended (the countdown, the close box or
// Alt+F4, the program ending). Escape does nothing.
//
// It lives for the whole run, hidden between showings. Its Timer1 ticks
// every second from its creation on, shown or hidden, and a showing does
// not restart it; the ticks lower Odpocet and write it into casdo, and the
// one that reaches 0 closes the dialog, which ends a wait and changes
// nothing while it is hidden.
//
// Wiring it in: made once the main window exists (the schedule needs a
// confirmation dialog before: core::DeferredConfirmationDialog stands in for
// it and counts a shutdown before it as cancelled):
//     TOtazka Otazka(mainWindow);     // the owner it disables while it waits
//     core::Scheduler ...(Otazka)     // ShowModal and cancelCaption
// Its wait ends when the program ends (WM_QUIT, or the main window's
// destruction, which takes the dialog with it): ShowModal returns with the
// answer "false", so that the shutdown sequence launches its command, and
// the program's loop then ends.
class TOtazka : public FixedDialog, public core::ConfirmationDialog {
public:
    explicit TOtazka(HWND owner);

    // Shows the dialog modally, its frame centred on the screen, with the
    // focus on Zrušiť, and returns when the wait has ended. Once the owner
    // has been destroyed it shows nothing and returns at once.
    void ShowModal() override;
    std::string cancelCaption() const override;

    void FormCreate();
    // Every showing starts again with the answer "false" and the counter at
    // 11; casdo shows the 10 that the first tick writes at once.
    void FormShow();
    // One second of the countdown; at 0 a close request.
    void Timer1Timer();
    // Zrušiť.
    void Button1Click();

    std::int32_t OdpocetValue() const { return Odpocet.value(); }

protected:
    void shown() override;
    void buttonPressed(const form::Control& button) override;
    void timerTicked(const form::Control& timer) override;

private:
    core::Countdown Odpocet;
};

}  // namespace zelvar::win32::ui
