#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "core/shell.h"
#include "form/color.h"
#include "form/control.h"
#include "form/events.h"
#include "form/maker_text.h"

namespace zelvar::frontend {

// The About box of an edition as its handlers see it.
class AboutBoxView {
public:
    virtual ~AboutBoxView() = default;
    // A label's font colour: the mail link's hover colours.
    virtual void setFontColor(std::string_view control, form::TColor colour) = 0;
    // Whether the box is on the screen, shown modally already.
    virtual bool isShown() const = 0;
    // Shows the box modally at its place and returns its modal result once
    // it is closed, by "&OK" or by the close box; the program's timers keep
    // running meanwhile.
    virtual form::ModalResult RunModal() = 0;
    // The box of a link that the shell could not open, "Nastala chyba ",
    // modal to the About box. Returns once it is closed.
    virtual void ShowErrorBox() = 0;
    // The application's exception box for an error that ended a handler.
    virtual void ShowException(const std::exception& error) = 0;
};

// TAboutBox's handlers, the same in both editions: the mail link, its hover
// colours, and the modal showing. The link's colour carries over from one
// showing to the next.
class AboutBoxController {
public:
    // The view and the shell must outlive this; maker is the build's.
    AboutBoxController(AboutBoxView& view, core::Shell& shell, const form::MakerData& maker);

    // Shows the box modally and answers its modal result. Asked for while
    // the box is open already (the tray menu's "O programe..." during its
    // wait), it throws: a visible window cannot be made modal.
    form::ModalResult ShowModal();

    // An event of the box or of one of its controls, as the form wires it;
    // an error of its handler is shown.
    void Handle(std::string_view control, form::Event event);

    // The mail link: opens "mailto:" and the address; when the shell cannot,
    // the error box, and the About box stays open.
    void Label4Click();
    // The pointer on the link turns it black ...
    void Label4MouseMove();
    // ... and only the bare box under the pointer turns it blue again.
    void FormMouseMove();

    // The address the mail link opens.

private:
    AboutBoxView& view_;
    core::Shell& shell_;
    std::string mailAddress_;
};

}  // namespace zelvar::frontend
