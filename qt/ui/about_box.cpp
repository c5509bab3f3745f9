#include "qt/ui/about_box.h"

#include <QMouseEvent>

#include "form/about_box_form.h"
#include "form/events.h"
#include "qt/ui/error_box.h"
#include "qt/ui/exception_handler.h"
#include "qt/ui/form_events.h"
#include "qt/ui/link_label.h"
#include "qt/ui/main_window.h"

namespace zelvar::ui {

namespace {

const form::Window& Form() {
    return form::AboutBox();
}

}  // namespace

TAboutBox::TAboutBox(core::Shell& shell, QWidget* parent)
    : FixedDialog(Form(), parent), controller_(*this, shell, BuildMakerData()) {
    setMouseTracking(true);

    widgets_ = FormWidgets::Build(Form(), *this);
    ConnectEvents(Form(), widgets_, *this, [this](std::string_view control, form::Event event) {
        controller_.Handle(control, event);
    });
    // "&OK" by click, Enter, Space or Alt+O; Escape is no key of it.
    EndWaitWithModalResults(Form(), widgets_, *this);
}

TAboutBox::TAboutBox(const TForm1Parts& parts, TForm1& owner) : TAboutBox(parts.shell, &owner) {}

void TAboutBox::setFontColor(std::string_view control, form::TColor colour) {
    LinkLabel* link = widgets_.get<LinkLabel>(control);
    link->setColour(colour);
}

bool TAboutBox::isShown() const {
    return isVisible();
}

form::ModalResult TAboutBox::RunModal() {
    return runModal() == QDialog::Accepted ? form::ModalResult::Ok : form::ModalResult::Cancel;
}

void TAboutBox::ShowErrorBox() {
    showErrorBox();
}

void TAboutBox::ShowException(const std::exception& error) {
    HandleException(error);
}

void TAboutBox::mouseMoveEvent(QMouseEvent* event) {
    // Moves over the labels, the image and the button reach the box too, as
    // those controls do not take them; only the bare box counts.
    if (childAt(event->position().toPoint()) == nullptr) {
        controller_.Handle(Form().name, form::Event::MouseMove);
    }
    FixedDialog::mouseMoveEvent(event);
}

}  // namespace zelvar::ui
