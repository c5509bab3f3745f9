#include "form/about_box_form.h"

#include <array>

namespace zelvar::form {

namespace {

// In the order TAboutBox declares them.
constexpr std::array kControls{
    Control{.name = "Button1",
            .kind = Kind::Button,
            .parent = "AboutBox",
            .bounds = {176, 8, 75, 25},
            .caption = {"&OK"},
            .tabOrder = 0,
            .modalResult = ModalResult::Ok},
    Control{.name = "Label1",
            .kind = Kind::Label,
            .parent = "AboutBox",
            .bounds = {64, 8, 82, 13},
            .caption = {"Zelvar 2.1"}},
    Control{.name = "Label2",
            .kind = Kind::Label,
            .parent = "AboutBox",
            .bounds = {8, 56, 97, 13},
            .caption = {"", MakerField::Line}},
    Control{.name = "Image1", .kind = Kind::Image, .parent = "AboutBox", .bounds = {8, 8, 41, 41}},
    Control{.name = "Label3",
            .kind = Kind::Label,
            .parent = "AboutBox",
            .bounds = {64, 24, 89, 13},
            .caption = {"pre Win 95/98/Me"}},
    // The mail link.
    Control{
        .name = "Label4",
        .kind = Kind::Label,
        .parent = "AboutBox",
        .bounds = {176, 56, 87, 13},
        .caption = {"", MakerField::Email},
        .font = Font{.face = "MS Sans Serif", .height = -11, .underline = true, .colour = clBlue},
        .hint = {"mailto: ", MakerField::Email},
        .cursor = Cursor::HandPoint},
    Control{.name = "Label5",
            .kind = Kind::Label,
            .parent = "AboutBox",
            .bounds = {144, 56, 30, 13},
            .caption = {"e-mail:"}},
};

constexpr Window kAboutBox{
    .name = "AboutBox",
    .className = "TAboutBox",
    .caption = "O programe",
    .clientSize = {270, 87},
    .border = Border::Dialog,
    .placement = Placement::Designed,
    .designPosition = Point{310, 235},
    .colour = clBtnFace,
    .font = kWindowFont,
    .controls = kControls,
};

}  // namespace

const Window& AboutBox() {
    return kAboutBox;
}

}  // namespace zelvar::form
