#pragma once

#include <QMenu>
#include <QObject>
#include <QString>
#include <QTimer>

#include "qt/platform/tray.h"
#include "qt/ui/tray_images.h"

class QWidget;

namespace zelvar::ui {

// The main window's icon in the notification area, TrayIcon1: it blinks
// between the two pictures of ImageList1 for the whole run, shows the hint as
// its tooltip and opens PopupMenu1 on the right button. The icon enters the
// tray when this is made and leaves it when this is destroyed.
//
// Its first tooltip, its period and its menu are the form's
// (form/tray_icon_form.h): the menu's entries are actions named after them.
// A chosen entry and the double click come out as signals named for what
// happened (entryChosen with the entry's name, doubleClicked); the main
// window hands them to its controller. On a StatusNotifier tray the host's
// activation of the icon, a click, is the double click: those hosts have no
// other.
class TTrayIcon : public QObject {
    Q_OBJECT

public:
    // The owner is the main window; the menu is its child, so that it is found
    // there by name. The tray must outlive this.
    TTrayIcon(platform::Tray& tray, QWidget* owner);
    ~TTrayIcon() override;
    TTrayIcon(const TTrayIcon&) = delete;
    TTrayIcon& operator=(const TTrayIcon&) = delete;

    const QString& Hint() const { return hint_; }
    // The tray takes the new text at once.
    void setHint(const QString& text);

    int IconIndex() const { return iconIndex_; }
    const TrayImageList& ImageList1() const { return images_; }
    QMenu* PopupMenu1() const { return menu_; }

    // One step of the animation: the next image, after the last the first.
    // The cycle timer calls it; tests call it directly.
    void CycleTimerTimer();

signals:
    // An entry of the menu chosen, by its name (Koniec1).
    void entryChosen(const QString& entry);
    void doubleClicked();

private:
    void buildMenu();

    platform::Tray& tray_;
    const TrayImageList images_;
    int iconIndex_ = 0;
    QString hint_;
    QMenu* menu_;
    QTimer* cycleTimer_;
};

}  // namespace zelvar::ui
