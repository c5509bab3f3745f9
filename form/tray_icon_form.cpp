#include "form/tray_icon_form.h"

#include <array>

namespace zelvar::form {

namespace {

// The entries "Aktivovať", "Deaktivovať" and "Koniec" run the buttons'
// handlers themselves, also while a button is disabled or the window hidden.
constexpr std::array kPopupMenu1{
    MenuItem{"Obnovi1", "Obnoviť", "Obnovi1Click"},
    MenuItem{"N3", "-", ""},
    MenuItem{"Oprograme1", "O programe...", "Oprograme1Click"},
    MenuItem{"N2", "-", ""},
    MenuItem{"Aktivova1", "Aktivovať", "Button1Click"},
    MenuItem{"Deaktivova1", "Deaktivovať", "Button3Click"},
    MenuItem{"N1", "-", ""},
    MenuItem{"Koniec1", "Koniec", "Button2Click"},
};

constexpr TrayIcon kTrayIcon1{
    .name = "TrayIcon1",
    .hint = "Zelvar",
    .cycleInterval = 800,
    .menuName = "PopupMenu1",
    .menu = kPopupMenu1,
};

}  // namespace

const TrayIcon& TrayIcon1() {
    return kTrayIcon1;
}

}  // namespace zelvar::form
