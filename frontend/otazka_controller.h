#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/confirmation_dialog.h"
#include "core/countdown.h"
#include "form/events.h"

namespace zelvar::frontend {

// The confirmation of an edition as its handlers see it.
class OtazkaView {
public:
    virtual ~OtazkaView() = default;
    // A label's caption, UTF-8; a label takes the size of its text.
    virtual std::string text(std::string_view control) const = 0;
    virtual void setText(std::string_view control, const std::string& text) = 0;
    // Shows the dialog modally, centred on the desktop, with the focus on
    // Zrušiť, and returns once the wait has ended, by any way; the
    // program's timers run on meanwhile.
    virtual void RunModal() = 0;
    // A close request, as the close box makes it: it ends a modal wait and
    // changes nothing while the dialog is hidden.
    virtual void CloseWindow() = 0;
};

// TOtazka's handlers, the same in both editions: the confirmation before the
// shutdown counts ten seconds down and offers Zrušiť. Its answer is the
// caption of the hidden label `cancel`, "true" after Zrušiť and "false"
// however else the wait ended (the countdown, the close box, the program
// ending). The dialog lives for the whole run; its timer ticks from the
// creation on, shown or hidden, and a showing does not restart it.
class OtazkaController : public core::ConfirmationDialog {
public:
    // The view must outlive this; it is not asked anything yet.
    explicit OtazkaController(OtazkaView& view) : view_(view) {}

    // core::ConfirmationDialog, for the shutdown sequence.
    void ShowModal() override { view_.RunModal(); }
    std::string cancelCaption() const override;

    // An event of the dialog or of one of its controls, as the form wires it.
    void Handle(std::string_view control, form::Event event);

    void FormCreate();
    // Every showing starts again with the answer "false" and the counter at
    // 11; casdo shows the 10 that the first tick writes.
    void FormShow();
    // One second of the countdown; at 0 it asks the dialog to close, which
    // ends a modal wait and changes nothing while the dialog is hidden.
    void Timer1Timer();
    // Zrušiť; the button's modal result ends the wait after it.
    void Button1Click();

    std::int32_t OdpocetValue() const { return Odpocet.value(); }

private:
    OtazkaView& view_;
    core::Countdown Odpocet;
};

}  // namespace zelvar::frontend
