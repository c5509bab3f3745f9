#pragma once

#include <QDBusObjectPath>
#include <QIcon>
#include <QObject>
#include <QPoint>
#include <QString>

#include "qt/platform/status_notifier_types.h"

namespace zelvar::platform {

// The program's icon as an org.kde.StatusNotifierItem: the object a
// StatusNotifier host (a KDE or waybar panel, GNOME's AppIndicator
// extension) reads the icon, the tooltip and the menu's address from, and
// calls when the user clicks the icon.
//
// Only what is marked scriptable is on the bus; the plain signals tell the
// tray what the host asked for.
class StatusNotifierItem : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ category)
    Q_PROPERTY(QString Id READ id)
    Q_PROPERTY(QString Title READ title)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(int WindowId READ windowId)
    Q_PROPERTY(QString IconThemePath READ noName)
    Q_PROPERTY(QDBusObjectPath Menu READ menu)
    Q_PROPERTY(bool ItemIsMenu READ itemIsMenu)
    Q_PROPERTY(QString IconName READ noName)
    Q_PROPERTY(QList<zelvar::platform::DBusImage> IconPixmap READ iconPixmap)
    Q_PROPERTY(QString OverlayIconName READ noName)
    Q_PROPERTY(QList<zelvar::platform::DBusImage> OverlayIconPixmap READ noImages)
    Q_PROPERTY(QString AttentionIconName READ noName)
    Q_PROPERTY(QList<zelvar::platform::DBusImage> AttentionIconPixmap READ noImages)
    Q_PROPERTY(QString AttentionMovieName READ noName)
    Q_PROPERTY(zelvar::platform::DBusToolTip ToolTip READ toolTip)
    // Not in KDE's interface: GNOME's AppIndicator extension reads it again
    // with every new picture, and logs an error each time it is missing.
    Q_PROPERTY(QString IconAccessibleDesc READ title)

public:
    // menuPath: where the item's com.canonical.dbusmenu is.
    explicit StatusNotifierItem(const QString& menuPath, QObject* parent = nullptr);

    // The host is told of a change only while announced, that is while the
    // item is registered with a watcher: the icon changes every 800 ms, and
    // no signal should go out on a bus where nobody shows it.
    void setAnnounced(bool announced) { announced_ = announced; }
    void setIcon(const QIcon& icon);
    void setToolTip(const QString& text);

    QString category() const { return QStringLiteral("ApplicationStatus"); }
    QString id() const;
    QString title() const;
    QString status() const { return QStringLiteral("Active"); }
    int windowId() const { return 0; }
    QDBusObjectPath menu() const { return menuPath_; }
    // A click activates the program; the menu is on the other button.
    bool itemIsMenu() const { return false; }
    DBusImageList iconPixmap() const { return iconPixmap_; }
    DBusToolTip toolTip() const { return {{}, {}, toolTip_, {}}; }
    QString noName() const { return {}; }
    DBusImageList noImages() const { return {}; }

public slots:
    // The host's own menu failed or it has none: the menu is to open at x, y.
    Q_SCRIPTABLE void ContextMenu(int x, int y);
    // A click on the icon.
    Q_SCRIPTABLE void Activate(int x, int y);
    // The middle button and the wheel mean nothing to the program.
    Q_SCRIPTABLE void SecondaryActivate(int x, int y);
    Q_SCRIPTABLE void Scroll(int delta, const QString& orientation);

signals:
    Q_SCRIPTABLE void NewTitle();
    Q_SCRIPTABLE void NewIcon();
    Q_SCRIPTABLE void NewToolTip();
    Q_SCRIPTABLE void NewStatus(const QString& status);

    void activated();
    void contextMenuRequested(QPoint position);

private:
    QDBusObjectPath menuPath_;
    // The icon's pictures as the host reads them, made once per icon rather
    // than for every answer.
    DBusImageList iconPixmap_;
    QString toolTip_;
    bool announced_ = false;
};

}  // namespace zelvar::platform
