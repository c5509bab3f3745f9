#include "form/otazka_form.h"

#include <array>

namespace zelvar::form {

namespace {

// In the order TOtazka declares them.
constexpr std::array kControls{
    Control{.name = "Label1",
            .kind = Kind::Label,
            .parent = "Otazka",
            .bounds = {40, 24, 214, 13},
            .caption = {"Ak chcete zrušiť vypnutie, stlačte na Zrušiť...."}},
    Control{.name = "Label2",
            .kind = Kind::Label,
            .parent = "Otazka",
            .bounds = {64, 48, 124, 13},
            .caption = {"Čas do vypnutia počítača:"}},
    // The countdown; the ticks replace the text.
    Control{
        .name = "casdo",
        .kind = Kind::Label,
        .parent = "Otazka",
        .bounds = {192, 48, 17, 15},
        .caption = {"0 s"},
        .font = Font{.face = "Arial", .height = -12, .bold = true, .charset = Charset::EastEurope}},
    // Never shown: its caption carries the answer, "true" after Zrušiť.
    Control{.name = "cancel",
            .kind = Kind::Label,
            .parent = "Otazka",
            .bounds = {240, 80, 22, 13},
            .caption = {"false"},
            .visible = false},
    Control{.name = "Button1",
            .kind = Kind::Button,
            .parent = "Otazka",
            .bounds = {104, 80, 75, 25},
            .caption = {"Zrušiť"},
            .tabOrder = 0,
            .modalResult = ModalResult::Cancel},
    Control{.name = "Timer1", .kind = Kind::Timer, .parent = "Otazka", .interval = 1000},
};

constexpr Window kOtazka{
    .name = "Otazka",
    .className = "TOtazka",
    .caption = "Vypína sa...",
    .clientSize = {297, 124},
    .border = Border::Dialog,
    .placement = Placement::DesktopCenter,
    .colour = clBtnFace,
    .font = kWindowFont,
    .controls = kControls,
};

}  // namespace

const Window& Otazka() {
    return kOtazka;
}

}  // namespace zelvar::form
