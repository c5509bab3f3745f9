#include "ui/about_box.h"

#include <QMouseEvent>

#include "form/about_box_form.h"
#include "generated/maker_data.h"
#include "ui/exception_handler.h"
#include "ui/fonts.h"
#include "ui/form_widgets.h"
#include "ui/link_label.h"
#include "ui/open_link.h"

namespace zelvar::ui {

TAboutBox::TAboutBox(core::Shell& shell, QWidget* parent)
    : FixedDialog(ClientSizeOf(form::AboutBox()), parent), shell_(shell) {
    const form::Window& layout = form::AboutBox();
    setObjectName(TextOf(layout.name));
    setWindowTitle(TextOf(layout.caption));
    setFont(fonts::fromForm(layout.font));
    setMouseTracking(true);
    const form::Point place = layout.designPosition.value_or(form::Point{});
    move(place.x, place.y);

    const FormWidgets widgets = FormWidgets::Build(layout, *this);
    Button1 = widgets.get<QPushButton>("Button1");
    Label1 = widgets.get<QLabel>("Label1");
    Label2 = widgets.get<QLabel>("Label2");
    Image1 = widgets.get<QLabel>("Image1");
    Label3 = widgets.get<QLabel>("Label3");
    Label4 = widgets.get<LinkLabel>("Label4");
    Label5 = widgets.get<QLabel>("Label5");

    // Pressing it by click, Enter, Space or Alt+O ends the wait with the OK
    // result; Escape is no key of it.
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Label4, &LinkLabel::mouseMoved, this, [this] { Label4MouseMove(); });
    connect(Label4, &LinkLabel::clicked, this, Guarded([this] { Label4Click(); }));
}

int TAboutBox::ShowModal() {
    return runModal();
}

void TAboutBox::Label4Click() {
    openLink(shell_, "mailto:" + std::string(maker::kEmail));
}

void TAboutBox::Label4MouseMove() {
    Label4->setColour(Qt::black);
}

void TAboutBox::FormMouseMove() {
    Label4->setColour(Qt::blue);
}

void TAboutBox::mouseMoveEvent(QMouseEvent* event) {
    // Moves over the labels, the image and the button reach the box too, as
    // those controls do not take them; only the bare box counts.
    if (childAt(event->position().toPoint()) == nullptr) {
        FormMouseMove();
    }
    FixedDialog::mouseMoveEvent(event);
}

}  // namespace zelvar::ui
