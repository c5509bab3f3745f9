#include "win32/ui/about_box.h"

#include "form/about_box_form.h"
#include "form/events.h"
#include "win32/ui/error_box.h"
#include "win32/ui/exception_box.h"
#include "win32/ui/maker_data.h"

namespace zelvar::win32::ui {

TAboutBox::TAboutBox(core::Shell& shell, HWND owner)
    : FixedDialog(form::AboutBox(), owner, {"Label4"}),
      Label4(window(), form::AboutBox(), "Label4", dpi()),
      controller_(*this, shell, BuildMakerData()) {
    Label4.onClick = [this] { controller_.Handle("Label4", form::Event::Click); };
    Label4.onMouseMove = [this] { controller_.Handle("Label4", form::Event::MouseMove); };
    adopt("Label4", Label4.window());
}

TAboutBox::TAboutBox(const TForm1Parts& parts, TForm1& owner)
    : TAboutBox(parts.shell, owner.handle()) {}

void TAboutBox::setFontColor(std::string_view /*control*/, form::TColor colour) {
    // The mail link is the box's only label of a colour of its own.
    Label4.setColour(colour);
}

bool TAboutBox::isShown() const {
    return window() != nullptr && IsWindowVisible(window()) != FALSE;
}

form::ModalResult TAboutBox::RunModal() {
    return runModal();
}

void TAboutBox::ShowErrorBox() {
    ui::ShowErrorBox(window());
}

void TAboutBox::ShowException(const std::exception& error) {
    ShowExceptionBox(error.what(), reinterpret_cast<core::WindowHandle>(window()));
}

void TAboutBox::bareSurfaceMouseMove() {
    controller_.Handle(form::AboutBox().name, form::Event::MouseMove);
}

void TAboutBox::dpiChanged(int dpi) {
    Label4.setDpi(dpi);
}

}  // namespace zelvar::win32::ui
