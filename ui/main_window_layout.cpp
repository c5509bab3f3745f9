// The main window's controls as the window is laid out: client pixels
// at 96 dpi, positions relative to the parent's outer corner.
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include "controls/stav.h"
#include "generated/maker_data.h"
#include "ui/button.h"
#include "ui/fonts.h"
#include "ui/group_box.h"
#include "ui/label_placement.h"
#include "ui/link_label.h"
#include "ui/main_window.h"
#include "ui/spin_edit.h"

namespace zelvar::ui {

namespace {

template <typename Widget>
Widget* place(Widget* widget, const char* name, QRect geometry) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

// A label sizes itself to its text, from its top-left corner.
QLabel* label(QWidget* parent, const char* name, QPoint topLeft, const char* text) {
    return makeLabel(*parent, QString::fromLatin1(name), QString::fromUtf8(text), topLeft);
}

QPushButton* button(QWidget* parent, const char* name, QRect geometry, const char* text) {
    return place(new TButton(QString::fromUtf8(text), parent), name, geometry);
}

// The layout's widths are those of its original font; a caption that needs
// more room in the installed one gets it, to the right, where the layout
// leaves space beside every check box and radio button.
template <typename Button>
Button* captioned(QWidget* parent, const char* name, QRect geometry, const char* text) {
    auto* button = place(new Button(QString::fromUtf8(text), parent), name, geometry);
    button->resize(std::max(geometry.width(), button->sizeHint().width()), geometry.height());
    return button;
}

QCheckBox* checkBox(QWidget* parent, const char* name, QRect geometry, const char* text) {
    return captioned<QCheckBox>(parent, name, geometry, text);
}

QRadioButton* radio(QWidget* parent, const char* name, QRect geometry, const char* text) {
    return captioned<QRadioButton>(parent, name, geometry, text);
}

QGroupBox* frame(QWidget* parent, const char* name, QRect geometry, const char* title) {
    return place(new TGroupBox(QString::fromUtf8(title), parent), name, geometry);
}

// The spin box takes its accessible name from the label in front of it.
TSpinEdit* spinEdit(core::Beeper& beeper, QWidget* parent, const char* name, QRect geometry,
                    int maximum, QLabel* caption) {
    auto* result = place(new TSpinEdit(beeper, 0, maximum, parent), name, geometry);
    caption->setBuddy(result);
    return result;
}

}  // namespace

void TForm1::CreateControls() {
    // Made in the order the window declares them: it is also the order in
    // which the focus chain starts, so Button1 comes first after the window.
    Button1 = button(this, "Button1", {192, 272, 73, 25}, "Aktivovať");
    Button2 = button(this, "Button2", {351, 272, 73, 25}, "Koniec");

    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setTimerType(Qt::PreciseTimer);
    Timer->setInterval(1000);

    Button3 = button(this, "Button3", {272, 272, 73, 25}, "Deaktivovať");
    Label4 = label(this, "Label4", {328, 248}, "Stav:");
    Stav = controls::CreateStav(this);
    GroupBox = frame(this, "GroupBox", {16, 16, 417, 209}, "Typ vypnutia");
    GroupBox2 = frame(GroupBox, "GroupBox2", {152, 86, 233, 94}, "");
    Vyp1 = radio(GroupBox, "Vyp1", {8, 24, 137, 17}, "Vypnutie v zadaný čas");
    Vyp1->setChecked(true);
    GroupBox1 = frame(GroupBox, "GroupBox1", {152, 13, 233, 68}, "");
    Label1 = label(GroupBox1, "Label1", {16, 12}, "Čas vypnutia Windows:");
    Label2 = label(GroupBox1, "Label2", {16, 44}, "Hodina:");
    hodina = spinEdit(beeper_, GroupBox1, "hodina", {56, 35, 49, 22}, 23, Label2);
    Label3 = label(GroupBox1, "Label3", {112, 44}, "Minúta:");
    Minuta = spinEdit(beeper_, GroupBox1, "Minuta", {152, 35, 49, 22}, 59, Label3);
    Vyp2 = radio(GroupBox, "Vyp2", {8, 96, 129, 17}, "Vypnutie za daný čas");
    Label5 = label(GroupBox, "Label5", {24, 112}, "od spustenia Windows");
    Label6 = label(GroupBox2, "Label6", {16, 34}, "Vypnúť PC po");
    Label10 = label(GroupBox2, "Label10", {72, 58}, "a");
    PoMin = spinEdit(beeper_, GroupBox2, "PoMin", {88, 52, 57, 22}, 59, Label10);
    Label7 = label(GroupBox2, "Label7", {152, 58}, "minúte(ách)");
    Label8 = label(GroupBox2, "Label8", {16, 74}, "od spustenia Windows.");
    // Lies over the frame "Typ vypnutia", between Tray and Zvuk: made after
    // the frame, it is drawn above it.
    Aktivovat = checkBox(this, "Aktivovat", {24, 183, 129, 17}, "Aktivovať po spustení");
    PoHod = spinEdit(beeper_, GroupBox2, "PoHod", {88, 26, 57, 22}, 99, Label6);
    Label9 = label(GroupBox2, "Label9", {152, 34}, "hodine(ách)");
    Label11 = label(GroupBox2, "Label11", {16, 10}, "Čas od spustenia Windows:");
    cas = label(GroupBox2, "cas", {152, 10}, "0h 0m 0s");
    keepFittedWhenShown(*cas);
    Label12 = label(this, "Label12", {16, 248}, "Zostávajúci čas do vypnutia počítača:");
    OKolko = label(this, "OKolko", {200, 248}, "0h 0m 0s");
    OKolko->setFont(fonts::boldWindowFont());
    OKolko->adjustSize();
    keepFittedWhenShown(*OKolko);

    // Arial 8 pt, as the flat button's: the window's font here.
    web = new LinkLabel(QString::fromUtf8(maker::kWebName), fonts::windowFont(),
                        QString::fromUtf8(maker::kWebAddress), this);
    web->setObjectName(QStringLiteral("web"));
    placeAutoSized(*web, {16, 278});

    Zvuk = checkBox(GroupBox, "Zvuk", {8, 184, 121, 17}, "Gong pred vypnutím");
    Tray = checkBox(GroupBox, "Tray", {8, 152, 129, 17}, "Spustiť v Traybar móde");

    Bevel1 = place(new QFrame(GroupBox), "Bevel1", {8, 132, 129, 2});
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);

    SpeedButton1 = place(new QToolButton(this), "SpeedButton1", {107, 274, 70, 22});
    SpeedButton1->setText(QString::fromUtf8("O programe..."));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setFocusPolicy(Qt::NoFocus);

    Enter = checkBox(GroupBox, "Enter", {8, 136, 105, 17}, "Potvrdiť vypnutie");
    Enter->setToolTip(QString::fromUtf8("Počká 10s na stlačenie Zružiť a potom vypne."));
}

void TForm1::SetTabOrder() {
    // Over the whole window: the three buttons, then the frame "Typ vypnutia"
    // from the uptime inputs to the options, then Aktivovat.
    const std::initializer_list<QWidget*> order = {Button1, Button2, Button3,  PoMin, PoHod,
                                                   Vyp1,    hodina,  Minuta,   Vyp2,  Zvuk,
                                                   Tray,    Enter,   Aktivovat};
    QWidget* previous = nullptr;
    for (QWidget* next : order) {
        if (previous != nullptr) {
            setTabOrder(previous, next);
        }
        previous = next;
    }
}

}  // namespace zelvar::ui
