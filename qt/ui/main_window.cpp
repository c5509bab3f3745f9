#include "qt/ui/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTimer>

#include "form/events.h"
#include "form/lookup.h"
#include "form/main_window_form.h"
#include "form/tray_icon_form.h"
#include "qt/controls/color.h"
#include "qt/ui/error_box.h"
#include "qt/ui/exception_handler.h"
#include "qt/ui/fonts.h"
#include "qt/ui/form_events.h"
#include "qt/ui/link_label.h"
#include "qt/ui/minimize_to_tray.h"
#include "qt/ui/modal_owner.h"
#include "qt/ui/spin_edit.h"
#include "qt/ui/tray_icon.h"

namespace zelvar::ui {

namespace {

const form::Window& Form() {
    return form::Form1();
}

// Where the window stands until the settings place it.
form::Point DesignPosition() {
    return Form().designPosition.value_or(form::Point{});
}

}  // namespace

TForm1::TForm1(TForm1Parts parts)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      beeper_(parts.beeper),
      controller_(*this, {parts, BuildMakerData(), MinimizeToTray::ReportsOfThisDisplay()}),
      position_(*this, DesignPosition()) {
    setObjectName(TextOf(Form().name));
    // The boxes of the load are modal to this window already.
    setMainWindow(this);
    setWindowTitle(TextOf(Form().caption));
    setFont(fonts::fromForm(Form().font));
    setFixedSize(ClientSizeOf(Form()));
    moveFrame(DesignPosition());
    setMouseTracking(true);

    CreateControls();
    SetTabOrder();
    ConnectHandlers();
    StartTimers(Form(), widgets_);
    // The icon enters the tray while the window is made, before the load may
    // ask for a start in the tray.
    TrayIcon1 = new TTrayIcon(parts.tray, this);
    minimizeToTray_ = new MinimizeToTray(*this, parts.tray, controller_.minimizeToTray());
    ConnectTrayIcon();

    controller_.Created();
}

TForm1::~TForm1() {
    forgetMainWindow(this);
    // It reports to the controller, which goes before the window's children.
    delete minimizeToTray_;
}

void TForm1::ConnectHandlers() {
    ConnectEvents(Form(), widgets_, *this, [this](std::string_view control, form::Event event) {
        controller_.Handle(control, event);
    });
}

void TForm1::ConnectTrayIcon() {
    connect(TrayIcon1, &TTrayIcon::doubleClicked, this,
            [this] { controller_.Handle(form::TrayIcon1().name, form::Event::DblClick); });
    // An entry's handler runs once the menu has finished with the choice, as
    // a command that arrives after the menu: a handler may wait in a modal
    // dialog or box, during which the same menu is opened and used again,
    // and the menu is then not inside its own handling of the earlier
    // choice.
    connect(
        TrayIcon1, &TTrayIcon::entryChosen, this,
        [this](const QString& entry) {
            for (const form::MenuItem& item : form::TrayIcon1().menu) {
                if (entry == TextOf(item.name)) {
                    controller_.MenuChosen(item.name);
                }
            }
        },
        Qt::QueuedConnection);
}

// --- Events ----------------------------------------------------------------

void TForm1::closeEvent(QCloseEvent* event) {
    if (!controller_.Closing()) {
        event->ignore();
        return;
    }
    event->accept();
    emit closed();
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    reportOnScreen();
    // The window system's own show events (a restore from the taskbar) are
    // not a showing of the window.
    if (!event->spontaneous()) {
        controller_.Handle(Form().name, form::Event::Show);
    }
}

void TForm1::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    reportOnScreen();
}

void TForm1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        reportOnScreen();
    }
    // Back from the tray or the taskbar: a dialog or box that waits on the
    // window, minimized with it or left behind it, comes back above it. After
    // the window's own raise and activation, which the restore does next.
    if (event->type() == QEvent::WindowStateChange &&
        static_cast<QWindowStateChangeEvent*>(event)->oldState().testFlag(Qt::WindowMinimized) &&
        !isMinimized()) {
        QMetaObject::invokeMethod(this, &bringWaitingWindowsForward, Qt::QueuedConnection);
    }
    // Activated while a dialog waits on it (shown from the tray after a
    // start there, which is no restore from a minimize; the X11 activation
    // comes only once the window is mapped): the dialog takes it over, as
    // the Windows edition's does.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() &&
        QApplication::activeModalWidget() != nullptr) {
        QMetaObject::invokeMethod(this, &bringWaitingWindowsForward, Qt::QueuedConnection);
    }
}

void TForm1::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    position_.frameMoved();
}

void TForm1::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
    // Moves over a control that does not take them come here too; only the
    // bare window surface counts.
    if (childAt(event->position().toPoint()) == nullptr) {
        controller_.Handle(Form().name, form::Event::MouseMove);
    }
}

void TForm1::reportOnScreen() {
    controller_.windowOnScreen(isVisible() && !isMinimized());
}

std::optional<form::Point> TForm1::normalFramePosition() const {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) || !isVisible() ||
        isMinimized()) {
        return std::nullopt;
    }
    return form::Point{pos().x(), pos().y()};
}

void TForm1::moveFrame(form::Point position) {
    move(position.x, position.y);
}

// --- core::FormView --------------------------------------------------------

bool TForm1::checked(std::string_view control) const {
    return widgets_.get<QAbstractButton>(control)->isChecked();
}

void TForm1::setChecked(std::string_view control, bool checked) {
    widgets_.get<QAbstractButton>(control)->setChecked(checked);
}

int TForm1::value(std::string_view control) const {
    return widgets_.get<TSpinEdit>(control)->value();
}

void TForm1::setValue(std::string_view control, int value) {
    widgets_.get<TSpinEdit>(control)->setValue(value);
}

std::string TForm1::text(std::string_view control) const {
    return widgets_.text(control);
}

void TForm1::setText(std::string_view control, const std::string& text) {
    widgets_.setText(control, text);
}

void TForm1::setEnabled(std::string_view control, bool enabled) {
    widgets_.widget(control)->setEnabled(enabled);
}

bool TForm1::timerEnabled(std::string_view timer) const {
    return widgets_.get<QTimer>(timer)->isActive();
}

void TForm1::setTimerEnabled(std::string_view timer, bool enabled) {
    QTimer* found = widgets_.get<QTimer>(timer);
    if (enabled) {
        found->start();
    } else {
        found->stop();
    }
}

void TForm1::setTrayHint(const std::string& text) {
    TrayIcon1->setHint(QString::fromStdString(text));
}

int TForm1::Left() const {
    return position_.Left();
}

int TForm1::Top() const {
    return position_.Top();
}

void TForm1::setLeft(int left) {
    position_.setLeft(left);
}

void TForm1::setTop(int top) {
    position_.setTop(top);
}

core::WindowHandle TForm1::Handle() const {
    return static_cast<core::WindowHandle>(internalWinId());
}

// --- frontend::MainWindowView ----------------------------------------------

void TForm1::setFontColor(std::string_view control, form::TColor colour) {
    LinkLabel* link = widgets_.get<LinkLabel>(control);
    link->setColour(colour);
}

void TForm1::CloseWindow() {
    close();
}

void TForm1::BringToFront() {
    bringToFront(*this);
}

void TForm1::ShowErrorBox() {
    showErrorBox();
}

void TForm1::ShowException(const std::exception& error) {
    HandleException(error);
}

}  // namespace zelvar::ui
