#include "win32/ui/about_box.h"

#include <string>

#include "form/about_box_form.h"
#include "generated/maker_data.h"

namespace zelvar::win32::ui {

TAboutBox::TAboutBox(core::Shell& shell, HWND owner)
    : FixedDialog(form::AboutBox(), owner, {"Label4"}),
      Label4(window(), form::AboutBox(), "Label4", shell,
             "mailto:" + std::string(zelvar::ui::maker::kEmail), dpi()) {
    Label4.onClick = [this] { Label4Click(); };
    Label4.onMouseMove = [this] { Label4MouseMove(); };
    adopt("Label4", Label4.window());
}

form::ModalResult TAboutBox::ShowModal() {
    return runModal();
}

void TAboutBox::Label4Click() {
    Label4.open();
}

void TAboutBox::Label4MouseMove() {
    Label4.setColour(form::clBlack);
}

void TAboutBox::FormMouseMove() {
    Label4.setColour(form::clBlue);
}

void TAboutBox::bareSurfaceMouseMove() {
    FormMouseMove();
}

void TAboutBox::dpiChanged(int dpi) {
    Label4.setDpi(dpi);
}

}  // namespace zelvar::win32::ui
