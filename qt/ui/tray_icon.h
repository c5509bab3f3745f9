#pragma once

#include <QMenu>
#include <QObject>
#include <QString>
#include <QTimer>

#include "frontend/tray_icon_model.h"
#include "qt/platform/tray.h"
#include "qt/ui/tray_images.h"

class QWidget;

namespace zelvar::ui {

// The main window's icon in the notification area, TrayIcon1: it blinks
// between the two pictures of ImageList1 for the whole run, shows the hint as
// its tooltip and opens PopupMenu1 on the right button. The icon enters the
// tray when this is made and leaves it when this is destroyed.
//
// What it shows and hands on, and when, is the tray icon's model
// (frontend/tray_icon_model.h), the same in both editions; this gives it Qt:
// the platform's tray, the QMenu with an action named after each entry, the
// QTimer. A chosen entry and the double click come out as signals named for
// what happened (entryChosen with the entry's name, doubleClicked); the main
// window hands them to its controller. On a StatusNotifier tray the host's
// activation of the icon, a click, is the double click: those hosts have no
// other.
class TTrayIcon : public QObject,
                  private frontend::TrayIconHooks,
                  private frontend::TrayIconEvents,
                  public frontend::TrayIconModel {
    Q_OBJECT

public:
    // The owner is the main window; the menu is its child, so that it is found
    // there by name. The tray must outlive this.
    TTrayIcon(platform::Tray& tray, QWidget* owner);
    ~TTrayIcon() override;
    TTrayIcon(const TTrayIcon&) = delete;
    TTrayIcon& operator=(const TTrayIcon&) = delete;

    QString Hint() const { return QString::fromStdString(TrayIconModel::Hint()); }
    void setHint(const QString& text) { TrayIconModel::setHint(text.toStdString()); }

    const TrayImageList& ImageList1() const { return images_; }
    QMenu* PopupMenu1() const { return menu_; }

signals:
    // An entry of the menu chosen, by its name (Koniec1).
    void entryChosen(const QString& entry);
    void doubleClicked();

private:
    // The hooks of the model.
    void AddMenuEntry(const form::MenuItem& item, unsigned command) override;
    void AddMenuSeparator(const form::MenuItem& item) override;
    void ShowIcon(int picture, std::string_view hint) override;
    void ShowPicture(int picture) override;
    void ShowHint(std::string_view hint) override;
    void StartCycleTimer(int period) override { cycleTimer_->start(period); }
    // What it hands on, as signals.
    void MenuChosen(std::string_view item) override;
    void OnDblClick() override { emit doubleClicked(); }

    platform::Tray& tray_;
    const TrayImageList images_;
    QMenu* menu_;
    QTimer* cycleTimer_;
};

}  // namespace zelvar::ui
