// The main window's controls, made from its form.
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include "form/main_window_form.h"
#include "qt/controls/scrolling_text.h"
#include "qt/ui/link_label.h"
#include "qt/ui/main_window.h"
#include "qt/ui/spin_edit.h"

namespace zelvar::ui {

void TForm1::CreateControls() {
    // Made in the order the window declares them: it is also the order in
    // which the focus chain starts, so Button1 comes first after the window,
    // and Aktivovat, made after the frame it lies over, is drawn above it.
    widgets_ = FormWidgets::Build(form::Form1(), *this, &beeper_);
    Button1 = widgets_.get<QPushButton>("Button1");
    Button2 = widgets_.get<QPushButton>("Button2");
    Timer = widgets_.get<QTimer>("Timer");
    Button3 = widgets_.get<QPushButton>("Button3");
    Label4 = widgets_.get<QLabel>("Label4");
    Stav = widgets_.get<controls::TScrollingText>("Stav");
    GroupBox = widgets_.get<QGroupBox>("GroupBox");
    GroupBox2 = widgets_.get<QGroupBox>("GroupBox2");
    Vyp1 = widgets_.get<QRadioButton>("Vyp1");
    GroupBox1 = widgets_.get<QGroupBox>("GroupBox1");
    Label1 = widgets_.get<QLabel>("Label1");
    Label2 = widgets_.get<QLabel>("Label2");
    hodina = widgets_.get<TSpinEdit>("hodina");
    Label3 = widgets_.get<QLabel>("Label3");
    Minuta = widgets_.get<TSpinEdit>("Minuta");
    Vyp2 = widgets_.get<QRadioButton>("Vyp2");
    Label5 = widgets_.get<QLabel>("Label5");
    PoMin = widgets_.get<TSpinEdit>("PoMin");
    Label6 = widgets_.get<QLabel>("Label6");
    Label7 = widgets_.get<QLabel>("Label7");
    Label8 = widgets_.get<QLabel>("Label8");
    Aktivovat = widgets_.get<QCheckBox>("Aktivovat");
    PoHod = widgets_.get<TSpinEdit>("PoHod");
    Label9 = widgets_.get<QLabel>("Label9");
    Label10 = widgets_.get<QLabel>("Label10");
    Label11 = widgets_.get<QLabel>("Label11");
    cas = widgets_.get<QLabel>("cas");
    Label12 = widgets_.get<QLabel>("Label12");
    OKolko = widgets_.get<QLabel>("OKolko");
    web = widgets_.get<LinkLabel>("web");
    Zvuk = widgets_.get<QCheckBox>("Zvuk");
    Tray = widgets_.get<QCheckBox>("Tray");
    Bevel1 = widgets_.get<QFrame>("Bevel1");
    SpeedButton1 = widgets_.get<QToolButton>("SpeedButton1");
    Enter = widgets_.get<QCheckBox>("Enter");

    Timer->setTimerType(Qt::PreciseTimer);
}

void TForm1::SetTabOrder() {
    // Over the whole window: the three buttons, then the frame "Typ vypnutia"
    // from the uptime inputs to the options, then Aktivovat.
    widgets_.setTabOrder();
}

}  // namespace zelvar::ui
