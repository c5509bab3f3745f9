#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <array>
#include <string>
#include <string_view>

#include "core/beeper.h"
#include "core/clock.h"
#include "core/confirmation_dialog.h"
#include "core/form_view.h"
#include "core/message_box.h"
#include "core/mode_rules.h"
#include "core/scheduler.h"
#include "core/second_start.h"
#include "core/shell.h"
#include "core/system_directory.h"
#include "platform/tray.h"
#include "settings/desktop.h"
#include "settings/load_actions.h"
#include "settings/registry.h"
#include "settings/settings_store.h"
#include "ui/form_widgets.h"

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

// What the main window works with besides its own controls and the
// confirmation dialog: the platform, or a test's fakes.
struct TForm1Parts {
    core::Clock& clock;
    core::Beeper& beeper;
    core::MessageBox& messageBox;
    core::Shell& shell;
    core::SystemDirectory& systemDirectory;
    const settings::Desktop& desktop;
    settings::RegistryFactory& registry;
    // The notification area; it must outlive the window.
    platform::Tray& tray;
};

// The main window. Its controls are the schedule's variables: the mode, the
// targets and the options live nowhere else, and the schedule and the
// settings store read and write them through the two window seams.
//
// The window is created hidden. Its one-second Timer ticks from the creation,
// shown or hidden, its icon enters the tray, and the settings are loaded
// (FormCreate) before the constructor returns, the system directory read
// before them; an error of the load is shown and the window is created all
// the same. Minimizing it hides it into the
// tray while the icon is shown there.
class TForm1 : public QWidget,
               public core::FormView,
               public core::ModeRules,
               public settings::LoadActions,
               public core::SecondStartWindow {
    Q_OBJECT

public:
    // The confirmation dialog is made after the main window: see
    // DeferredConfirmationDialog.
    TForm1(TForm1Parts parts, core::ConfirmationDialog& confirmation);
    ~TForm1() override;

    // The handlers of the window. They are called by its controls and may be
    // called directly from elsewhere (the tray menu calls Button1Click,
    // Button3Click, Button2Click and Oprograme1Click), in any state and also
    // from inside a modal dialog's event loop.
    void Button2Click();
    void TimerTimer();
    void FormCreate();
    void Button1Click() override;
    void Button3Click();
    void Vyp1Click() override;
    void Vyp2Click() override;
    // Saves the settings; may throw, which abandons the close.
    void FormClose();
    void Oprograme1Click();
    void FormShow();
    void webClick();
    void webMouseMove();
    void FormMouseMove();
    void SpeedButton1Click();
    // Restore from the tray: only while the program is minimized.
    void TrayIcon1DblClick();
    void Obnovi1Click() override;

    // The enabling of an armed schedule: the mode and the targets are locked.
    void ZamkniVolby() override;

    // The About box, created after the main window.
    void setAboutBox(QDialog* aboutBox) { aboutBox_ = aboutBox; }

    // Reads the system directory into WinDir, as at start-up.
    void ReadWinDir();
    const std::array<char, 256>& WinDir() const { return scheduler_.WinDir(); }
    const core::ScheduleState& scheduleState() const { return scheduler_.state(); }

    // Whether the window has been closed, which ends the program.
    bool wasClosed() const { return closed_; }
    // Whether the program is minimized: hidden in the tray, minimized on the
    // taskbar, or not shown yet after a start in the tray.
    bool startsMinimized() const override;
    // A second start of the session, while the window is shown: the window
    // comes to the front, or the dialog or box that waits on it.
    void bringToFront() override;
    // The first showing at start-up: the window, or after a start in the tray
    // only the icon (minimized on the taskbar where no tray is there).
    void showAtStart();

    // core::FormView on the real controls.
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

    // settings::LoadActions.
    void select(std::string_view radio) override;
    void setAktivne(bool active) override;
    void setMinimized() override;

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
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void CreateControls();
    void SetTabOrder();
    void ConnectHandlers();
    void ConnectTrayIcon();
    // Whether pos() follows the window: not where the display server places
    // windows itself.
    bool tracksPosition() const;

    core::Beeper& beeper_;
    core::Shell& shell_;
    core::SystemDirectory& systemDirectory_;
    settings::SettingsStore store_;
    core::Scheduler scheduler_;
    QDialog* aboutBox_ = nullptr;
    MinimizeToTray* minimizeToTray_ = nullptr;
    // Where the window stands in its normal state, kept while it is
    // minimized or hidden.
    QPoint normalPosition_;
    bool closed_ = false;
    // A close asked for while the settings were being loaded.
    bool closeAfterLoad_ = false;
    // The controls as the form makes them, found by their names.
    FormWidgets widgets_;
};

}  // namespace zelvar::ui
