#pragma once

#include <QDBusVariant>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "qt/platform/dbus_menu_types.h"

// The D-Bus methods and signals spell out QList<...> rather than the
// aliases of dbus_menu_types.h: QtDBus finds the types of their arguments
// by the names written here, and knows the aliases by no name.

class QAction;
class QMenu;

namespace zelvar::platform {

// A QMenu offered over D-Bus as com.canonical.dbusmenu, the way
// StatusNotifier hosts show an item's menu in their own toolkit: they read
// the layout and send an event when an item is chosen, which triggers its
// action as a click in the QMenu would. Qt has an exporter of its own, but
// only as private API of the platform themes; this one is written against
// the public protocol.
//
// The menu is offered flat, one level of items and separators, which is all
// the program's menu has. The item ids follow the actions and stay the same
// while an action lives; any change of the menu gives a new layout revision.
class DBusMenu : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ version)
    Q_PROPERTY(QString TextDirection READ textDirection)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(QStringList IconThemePath READ iconThemePath)

public:
    static constexpr int kRootId = 0;

    explicit DBusMenu(QObject* parent = nullptr);

    // The menu stays owned by the caller; nullptr offers an empty menu.
    void setMenu(QMenu* menu);
    QMenu* menu() const;
    uint revision() const { return revision_; }

    uint version() const { return 3; }
    QString textDirection() const;
    QString status() const { return QStringLiteral("normal"); }
    QStringList iconThemePath() const { return {}; }

    // A Qt text with its "&" mnemonic as dbusmenu writes it, with "_".
    static QString labelOf(const QString& text);

public slots:
    Q_SCRIPTABLE uint GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                                zelvar::platform::DBusMenuLayoutItem& layout);
    Q_SCRIPTABLE QList<zelvar::platform::DBusMenuItem> GetGroupProperties(
        const QList<int>& ids, const QStringList& propertyNames);
    Q_SCRIPTABLE QDBusVariant GetProperty(int id, const QString& name);
    Q_SCRIPTABLE void Event(int id, const QString& eventId, const QDBusVariant& data,
                            uint timestamp);
    Q_SCRIPTABLE QList<int> EventGroup(const QList<zelvar::platform::DBusMenuEvent>& events);
    Q_SCRIPTABLE bool AboutToShow(int id);
    Q_SCRIPTABLE QList<int> AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors);

signals:
    Q_SCRIPTABLE void ItemsPropertiesUpdated(
        const QList<zelvar::platform::DBusMenuItem>& updatedProps,
        const QList<zelvar::platform::DBusMenuItemKeys>& removedProps);
    Q_SCRIPTABLE void LayoutUpdated(uint revision, int parent);
    Q_SCRIPTABLE void ItemActivationRequested(int id, uint timestamp);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QAction*> actions() const;
    QAction* actionOf(int id) const;
    int idOf(QAction* action);
    bool knows(int id) const;
    QVariantMap propertiesOf(int id, const QStringList& names);
    void layoutChanged();
    void refuseUnknown(int id);

    QPointer<QMenu> menu_;
    const QObject* watchedMenu_ = nullptr;
    QHash<QAction*, int> ids_;
    int nextId_ = kRootId + 1;
    uint revision_ = 1;
};

}  // namespace zelvar::platform
