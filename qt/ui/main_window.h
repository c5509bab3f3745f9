#pragma once

#include <QString>
#include <QWidget>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "core/beeper.h"
#include "core/clock.h"
#include "core/message_box.h"
#include "core/shell.h"
#include "core/system_directory.h"
#include "frontend/main_window_controller.h"
#include "frontend/main_window_view.h"
#include "frontend/window_position.h"
#include "qt/platform/tray.h"
#include "qt/ui/form_widgets.h"
#include "settings/desktop.h"
#include "settings/registry.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolButton;

namespace zelvar::controls {
class TScrollingText;
}

namespace zelvar::ui {

class LinkLabel;
class MinimizeToTray;
class TSpinEdit;
class TTrayIcon;

// What the main window works with besides its own controls: the platform,
// or a test's fakes.
struct TForm1Parts : frontend::PlatformParts {
    // The notification area; it must outlive the window.
    platform::Tray& tray;
};

// The main window on Qt: the widgets of its form, the icon in the tray, and
// what Qt and the display server need besides (the window's flags, its
// position where Wayland tells nothing of it, the X11 hints of a window
// that is mapped again). Its controller (frontend::MainWindowController)
// runs every handler; the window forwards its widgets' and its own events
// there, as the form wires them, and carries out what the controller asks.
//
// The window is created hidden. Its one-second Timer ticks from the
// creation, shown or hidden, its icon enters the tray, and the controller
// has read the system directory and loaded the settings before the
// constructor returns.
class TForm1 : public QWidget, public frontend::MainWindowView, private frontend::WindowFrame {
    Q_OBJECT

public:
    explicit TForm1(TForm1Parts parts);
    ~TForm1() override;

    frontend::MainWindowController& controller() { return controller_; }
    const frontend::MainWindowController& controller() const { return controller_; }

    // core::FormView on the widgets.
    bool checked(std::string_view control) const override;
    void setChecked(std::string_view control, bool checked) override;
    int value(std::string_view control) const override;
    void setValue(std::string_view control, int value) override;
    std::string text(std::string_view control) const override;
    void setText(std::string_view control, const std::string& text) override;
    void setEnabled(std::string_view control, bool enabled) override;
    bool timerEnabled(std::string_view timer) const override;
    void setTimerEnabled(std::string_view timer, bool enabled) override;
    void setTrayHint(const std::string& text) override;
    int Left() const override;
    int Top() const override;
    void setLeft(int left) override;
    void setTop(int top) override;
    core::WindowHandle Handle() const override;

    // frontend::MainWindowView.
    void setFontColor(std::string_view control, form::TColor colour) override;
    void CloseWindow() override;
    void BringToFront() override;
    void ShowErrorBox() override;
    void ShowException(const std::exception& error) override;

    // The controls, in the order the window declares them. The window
    // owns them.
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QTimer* Timer = nullptr;
    QPushButton* Button3 = nullptr;
    QLabel* Label4 = nullptr;
    // The icon in the tray, with its images ImageList1 and its menu PopupMenu1.
    TTrayIcon* TrayIcon1 = nullptr;
    controls::TScrollingText* Stav = nullptr;
    QGroupBox* GroupBox = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QRadioButton* Vyp1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    TSpinEdit* hodina = nullptr;
    QLabel* Label3 = nullptr;
    TSpinEdit* Minuta = nullptr;
    QRadioButton* Vyp2 = nullptr;
    QLabel* Label5 = nullptr;
    TSpinEdit* PoMin = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QCheckBox* Aktivovat = nullptr;
    TSpinEdit* PoHod = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* cas = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* OKolko = nullptr;
    LinkLabel* web = nullptr;
    QCheckBox* Zvuk = nullptr;
    QCheckBox* Tray = nullptr;
    QFrame* Bevel1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QCheckBox* Enter = nullptr;

signals:
    // The window was closed and its settings saved: the program ends.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Tells the controller whether the window is on the screen.
    void reportOnScreen();
    void CreateControls();
    void SetTabOrder();
    // Connects the widgets' signals to the controller, as the form wires
    // their events.
    void ConnectHandlers();
    void ConnectTrayIcon();
    // frontend::WindowFrame: pos() follows the window except where the
    // display server places windows itself (Wayland).
    std::optional<form::Point> normalFramePosition() const override;
    void moveFrame(form::Point position) override;

    core::Beeper& beeper_;
    frontend::MainWindowController controller_;
    MinimizeToTray* minimizeToTray_ = nullptr;
    // Where the window stands in its normal state, kept while it is
    // minimized or hidden.
    frontend::WindowPosition position_;
    // The controls as the form makes them, found by their names.
    FormWidgets widgets_;
};

}  // namespace zelvar::ui
