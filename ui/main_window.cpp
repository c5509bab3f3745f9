#include "ui/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <stdexcept>
#include <utility>

#include "controls/scrolling_text.h"
#include "form/main_window_form.h"
#include "frontend/menu_entry_boxes.h"
#include "generated/maker_data.h"
#include "ui/exception_handler.h"
#include "ui/fonts.h"
#include "ui/label_placement.h"
#include "ui/link_label.h"
#include "ui/minimize_to_tray.h"
#include "ui/modal_owner.h"
#include "ui/open_link.h"
#include "ui/spin_edit.h"
#include "ui/tray_icon.h"

namespace zelvar::ui {

namespace {

// Where the window stands until the settings place it.
QPoint DesignPosition() {
    const form::Point position = form::Form1().designPosition.value_or(form::Point{});
    return {position.x, position.y};
}

}  // namespace

TForm1::TForm1(TForm1Parts parts, core::ConfirmationDialog& confirmation)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      beeper_(parts.beeper),
      shell_(parts.shell),
      systemDirectory_(parts.systemDirectory),
      store_(*this, parts.desktop, parts.registry),
      scheduler_(
          {*this, store_, confirmation, parts.clock, parts.beeper, parts.messageBox, parts.shell}),
      normalPosition_(DesignPosition()) {
    setObjectName(TextOf(form::Form1().name));
    // The boxes of the load below are modal to this window already.
    setMainWindow(this);
    setWindowTitle(TextOf(form::Form1().caption));
    setFont(fonts::fromForm(form::Form1().font));
    setFixedSize(ClientSizeOf(form::Form1()));
    move(DesignPosition());
    setMouseTracking(true);

    CreateControls();
    SetTabOrder();
    ConnectHandlers();
    Timer->start();
    // The icon enters the tray while the window is made, before the load may
    // ask for a start in the tray.
    TrayIcon1 = new TTrayIcon(parts.tray, this);
    minimizeToTray_ = new MinimizeToTray(*this, parts.tray);
    ConnectTrayIcon();

    // The load may wait in a box, inside which the timer ticks and an armed
    // schedule may start the power-off: its command needs the directory.
    ReadWinDir();
    // An error of the load ends the load, not the creation of the window.
    try {
        FormCreate();
    } catch (const std::exception& error) {
        HandleException(error);
    }
    // A save or a close that the tray asked for while the load waited in a
    // box of its own comes now, so that it saves what the load has read.
    Guarded([this] { store_.saveAfterLoad(); })();
    if (std::exchange(closeAfterLoad_, false)) {
        close();
    }
}

TForm1::~TForm1() {
    forgetMainWindow(this);
}

void TForm1::ConnectHandlers() {
    connect(Timer, &QTimer::timeout, this, Guarded([this] { TimerTimer(); }));
    connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
    connect(Button3, &QPushButton::clicked, this, Guarded([this] { Button3Click(); }));
    connect(SpeedButton1, &QToolButton::clicked, this, Guarded([this] { SpeedButton1Click(); }));
    connect(web, &LinkLabel::mouseMoved, this, [this] { webMouseMove(); });
    connect(web, &LinkLabel::clicked, this, Guarded([this] { webClick(); }));
    // The handlers run when a button becomes selected, by the user or by the
    // program, and not when the selected one is clicked again.
    connect(Vyp1, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) {
            Vyp1Click();
        }
    });
    connect(Vyp2, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) {
            Vyp2Click();
        }
    });
}

void TForm1::ConnectTrayIcon() {
    connect(TrayIcon1, &TTrayIcon::doubleClicked, this, Guarded([this] { TrayIcon1DblClick(); }));
    // The menu's items do what the buttons do, also while a button is
    // disabled or the window hidden. They run once the menu has finished
    // with the choice, as a command that arrives after the menu: a handler
    // may wait in a modal dialog or box, during which the same menu is
    // opened and used again, and the menu is then not inside its own
    // handling of the earlier choice.
    // One box at a time for each entry (RunMenuEntry), which the error box of
    // its handler counts in.
    const auto afterTheMenu = Qt::QueuedConnection;
    const auto entry = [](const char* name, auto handler) {
        return [name, guarded = Guarded(std::move(handler))] {
            frontend::RunMenuEntry(name, guarded);
        };
    };
    connect(TrayIcon1, &TTrayIcon::Obnovi1Triggered, this,
            entry("Obnovi1", [this] { Obnovi1Click(); }), afterTheMenu);
    connect(TrayIcon1, &TTrayIcon::Oprograme1Triggered, this,
            entry("Oprograme1", [this] { Oprograme1Click(); }), afterTheMenu);
    connect(TrayIcon1, &TTrayIcon::Aktivova1Triggered, this,
            entry("Aktivova1", [this] { Button1Click(); }), afterTheMenu);
    connect(TrayIcon1, &TTrayIcon::Deaktivova1Triggered, this,
            entry("Deaktivova1", [this] { Button3Click(); }), afterTheMenu);
    connect(TrayIcon1, &TTrayIcon::Koniec1Triggered, this,
            entry("Koniec1", [this] { Button2Click(); }), afterTheMenu);
}

// --- The handlers ----------------------------------------------------------

void TForm1::Button2Click() {
    close();
}

void TForm1::TimerTimer() {
    scheduler_.TimerTimer();
}

void TForm1::FormCreate() {
    store_.FormCreate();
}

void TForm1::Button1Click() {
    scheduler_.Button1Click();
}

void TForm1::Button3Click() {
    scheduler_.Button3Click();
}

void TForm1::Vyp1Click() {
    widgets_.apply(form::EnablingRule::Vyp1Click);
}

void TForm1::Vyp2Click() {
    widgets_.apply(form::EnablingRule::Vyp2Click);
}

void TForm1::ZamkniVolby() {
    widgets_.apply(form::EnablingRule::ZamkniVolby);
}

void TForm1::FormClose() {
    store_.UlozNastavenia();
}

void TForm1::Oprograme1Click() {
    SpeedButton1Click();
}

void TForm1::FormShow() {
    ReadWinDir();
}

void TForm1::ReadWinDir() {
    scheduler_.ReadWinDir(systemDirectory_);
}

void TForm1::webClick() {
    openLink(shell_, maker::kWebAddress);
}

void TForm1::webMouseMove() {
    web->setColour(Qt::black);
}

void TForm1::FormMouseMove() {
    web->setColour(Qt::blue);
}

void TForm1::SpeedButton1Click() {
    if (aboutBox_ == nullptr) {
        return;
    }
    // The About box is modal already (shown from the tray menu while it was
    // open): it cannot be made modal a second time.
    if (aboutBox_->isVisible()) {
        throw std::runtime_error("Cannot make a visible window modal");
    }
    execModal(*aboutBox_);
}

void TForm1::TrayIcon1DblClick() {
    minimizeToTray_->restore();
}

void TForm1::Obnovi1Click() {
    minimizeToTray_->restore();
}

bool TForm1::startsMinimized() const {
    return minimizeToTray_->isMinimized();
}

void TForm1::showAtStart() {
    minimizeToTray_->showAtStart();
}

void TForm1::bringToFront() {
    raise();
    if (QApplication::activeModalWidget() == nullptr) {
        activateWindow();
    } else {
        // Only the top one is activated: on Wayland the second start's token
        // serves one activation.
        bringWaitingWindowsForward();
    }
}

// --- Events ----------------------------------------------------------------

void TForm1::closeEvent(QCloseEvent* event) {
    // Its save would write the layout's state over the values that the load
    // has not read yet: the close waits for the end of the load.
    if (store_.loading()) {
        event->ignore();
        closeAfterLoad_ = true;
        return;
    }
    try {
        FormClose();
    } catch (const std::exception& error) {
        event->ignore();
        HandleException(error);
        return;
    }
    event->accept();
    closed_ = true;
    emit closed();
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The window system's own show events (a restore from the taskbar) are
    // not a showing of the window.
    if (!event->spontaneous()) {
        FormShow();
    }
}

void TForm1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Back from the tray or the taskbar: a dialog or box that waits on the
    // window, minimized with it or left behind it, comes back above it. After
    // the window's own raise and activation, which the restore does next.
    if (event->type() == QEvent::WindowStateChange &&
        static_cast<QWindowStateChangeEvent*>(event)->oldState().testFlag(Qt::WindowMinimized) &&
        !isMinimized()) {
        QMetaObject::invokeMethod(this, &bringWaitingWindowsForward, Qt::QueuedConnection);
    }
}

void TForm1::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (tracksPosition() && isVisible() && !isMinimized()) {
        normalPosition_ = pos();
    }
}

void TForm1::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
    // Moves over a control that does not take them come here too; only the
    // bare window surface counts.
    if (childAt(event->position().toPoint()) == nullptr) {
        FormMouseMove();
    }
}

bool TForm1::tracksPosition() const {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// --- core::ScheduleWindow --------------------------------------------------

bool TForm1::Vyp1Checked() const {
    return Vyp1->isChecked();
}
bool TForm1::Vyp2Checked() const {
    return Vyp2->isChecked();
}
int TForm1::hodinaValue() const {
    return hodina->value();
}
int TForm1::MinutaValue() const {
    return Minuta->value();
}
int TForm1::PoHodValue() const {
    return PoHod->value();
}
int TForm1::PoMinValue() const {
    return PoMin->value();
}
bool TForm1::ZvukChecked() const {
    return Zvuk->isChecked();
}
bool TForm1::EnterChecked() const {
    return Enter->isChecked();
}

// The labels grow and shrink with their texts, which the schedule changes.
void TForm1::setCasCaption(const std::string& text) {
    setFittedText(*cas, QString::fromStdString(text));
}

void TForm1::setOKolkoCaption(const std::string& text) {
    setFittedText(*OKolko, QString::fromStdString(text));
}

std::string TForm1::OKolkoCaption() const {
    return OKolko->text().toStdString();
}

void TForm1::setTrayHint(const std::string& text) {
    TrayIcon1->setHint(QString::fromStdString(text));
}

void TForm1::setStavText(const std::string& text) {
    Stav->setText(QString::fromStdString(text));
}

void TForm1::setButton1Enabled(bool enabled) {
    Button1->setEnabled(enabled);
}
void TForm1::setButton3Enabled(bool enabled) {
    Button3->setEnabled(enabled);
}
void TForm1::setLabel12Enabled(bool enabled) {
    Label12->setEnabled(enabled);
}
void TForm1::setOKolkoEnabled(bool enabled) {
    OKolko->setEnabled(enabled);
}

void TForm1::setTimerEnabled(bool enabled) {
    // Switching on restarts the period; a timer that runs already keeps it.
    if (enabled == Timer->isActive()) {
        return;
    }
    if (enabled) {
        Timer->start();
    } else {
        Timer->stop();
    }
}

core::WindowHandle TForm1::Handle() const {
    return static_cast<core::WindowHandle>(internalWinId());
}

// --- settings::SettingsWindow ----------------------------------------------

void TForm1::selectVyp1() {
    Vyp1->setChecked(true);
}
void TForm1::selectVyp2() {
    Vyp2->setChecked(true);
}

QWidget* TForm1::control(settings::Control which) const {
    return widgets_.widget(which.name());
}

TSpinEdit* TForm1::spin(settings::Spin which) const {
    using settings::Spin;
    switch (which) {
        case Spin::hodina:
            return hodina;
        case Spin::Minuta:
            return Minuta;
        case Spin::PoHod:
            return PoHod;
        case Spin::PoMin:
            return PoMin;
    }
    return nullptr;
}

QCheckBox* TForm1::option(settings::Option which) const {
    using settings::Option;
    switch (which) {
        case Option::Zvuk:
            return Zvuk;
        case Option::Tray:
            return Tray;
        case Option::Enter:
            return Enter;
        case Option::Aktivovat:
            return Aktivovat;
    }
    return nullptr;
}

void TForm1::setControlEnabled(settings::Control which, bool enabled) {
    control(which)->setEnabled(enabled);
}

void TForm1::setSpinValue(settings::Spin which, int value) {
    spin(which)->setValue(value);
}
int TForm1::spinValue(settings::Spin which) const {
    return spin(which)->value();
}

void TForm1::setOptionChecked(settings::Option which, bool checked) {
    option(which)->setChecked(checked);
}

bool TForm1::optionChecked(settings::Option which) const {
    return option(which)->isChecked();
}

void TForm1::setMinimized() {
    // Not the minimized state on the window itself: shown later, an X11
    // window given that state before its first showing reports a stray
    // minimize afterwards and would go straight back into the tray.
    minimizeToTray_->startMinimized();
}

int TForm1::Left() const {
    return (tracksPosition() && isVisible() && !isMinimized() ? pos() : normalPosition_).x();
}

int TForm1::Top() const {
    return (tracksPosition() && isVisible() && !isMinimized() ? pos() : normalPosition_).y();
}

void TForm1::setLeft(int left) {
    normalPosition_.setX(left);
    move(normalPosition_);
}

void TForm1::setTop(int top) {
    normalPosition_.setY(top);
    move(normalPosition_);
}

void TForm1::setAktivne(bool active) {
    scheduler_.setAktivne(active);
}

}  // namespace zelvar::ui
