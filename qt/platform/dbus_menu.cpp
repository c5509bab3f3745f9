#include "qt/platform/dbus_menu.h"

#include <QAction>
#include <QActionEvent>
#include <QDBusError>
#include <QGuiApplication>
#include <QMenu>
#include <iterator>

#include "qt/platform/bus_objects.h"

namespace zelvar::platform {

namespace {

QVariantMap only(QVariantMap properties, const QStringList& names) {
    if (names.isEmpty()) {
        return properties;
    }
    for (auto it = properties.begin(); it != properties.end();) {
        it = names.contains(it.key()) ? std::next(it) : properties.erase(it);
    }
    return properties;
}

}  // namespace

DBusMenu::DBusMenu(QObject* parent) : QObject(parent) {}

void DBusMenu::setMenu(QMenu* menu) {
    if (menu_ == menu) {
        return;
    }
    if (menu_) {
        menu_->removeEventFilter(this);
    }
    menu_ = menu;
    watchedMenu_ = menu;
    ids_.clear();
    if (menu_) {
        menu_->installEventFilter(this);
        connect(menu_, &QObject::destroyed, this, &DBusMenu::layoutChanged, Qt::UniqueConnection);
    }
    layoutChanged();
}

QMenu* DBusMenu::menu() const {
    return menu_;
}

QString DBusMenu::textDirection() const {
    return QGuiApplication::layoutDirection() == Qt::RightToLeft ? QStringLiteral("rtl")
                                                                 : QStringLiteral("ltr");
}

QString DBusMenu::labelOf(const QString& text) {
    QString label;
    label.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('_')) {
            label += QLatin1String("__");
        } else if (c == QLatin1Char('&') && i + 1 < text.size()) {
            // "&&" is a plain "&"; "&x" marks x as the mnemonic.
            ++i;
            if (text.at(i) != QLatin1Char('&')) {
                label += QLatin1Char('_');
            }
            label += text.at(i) == QLatin1Char('_') ? QStringLiteral("__") : QString(text.at(i));
        } else {
            label += c;
        }
    }
    return label;
}

uint DBusMenu::GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                         DBusMenuLayoutItem& layout) {
    if (!knows(parentId)) {
        refuseUnknown(parentId);
        return revision_;
    }
    layout = {parentId, propertiesOf(parentId, propertyNames), {}};
    if (parentId == kRootId && recursionDepth != 0) {
        for (QAction* action : actions()) {
            const int id = idOf(action);
            layout.children.append({id, propertiesOf(id, propertyNames), {}});
        }
    }
    return revision_;
}

DBusMenuItemList DBusMenu::GetGroupProperties(const QList<int>& ids,
                                              const QStringList& propertyNames) {
    DBusMenuItemList items;
    for (const int id : ids) {
        if (knows(id)) {
            items.append({id, propertiesOf(id, propertyNames)});
        }
    }
    return items;
}

QDBusVariant DBusMenu::GetProperty(int id, const QString& name) {
    const QVariantMap properties = knows(id) ? propertiesOf(id, {name}) : QVariantMap();
    if (!properties.contains(name)) {
        refuseBusCall(QDBusError::InvalidArgs,
                      QStringLiteral("item %1 has no property %2").arg(id).arg(name));
        return QDBusVariant(QString());
    }
    return QDBusVariant(properties.value(name));
}

void DBusMenu::Event(int id, const QString& eventId, const QDBusVariant& /*data*/,
                     uint /*timestamp*/) {
    if (!knows(id)) {
        refuseUnknown(id);
        return;
    }
    // Only a choice means something; hovering, opening and closing do not.
    if (eventId != QLatin1String("clicked")) {
        return;
    }
    QAction* action = actionOf(id);
    if (action != nullptr && !action->isSeparator() && action->isEnabled() && action->isVisible()) {
        action->trigger();
    }
}

QList<int> DBusMenu::EventGroup(const DBusMenuEventList& events) {
    QList<int> idErrors;
    for (const DBusMenuEvent& event : events) {
        if (knows(event.id)) {
            Event(event.id, event.eventId, event.data, event.timestamp);
        } else {
            idErrors.append(event.id);
        }
    }
    return idErrors;
}

bool DBusMenu::AboutToShow(int id) {
    if (!knows(id)) {
        refuseUnknown(id);
    }
    // The layout is always up to date: nothing to fetch before showing.
    return false;
}

QList<int> DBusMenu::AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors) {
    idErrors.clear();
    for (const int id : ids) {
        if (!knows(id)) {
            idErrors.append(id);
        }
    }
    return {};
}

bool DBusMenu::eventFilter(QObject* watched, QEvent* event) {
    // Compared as plain objects: the menu may be on its way out, when it is
    // no longer a QMenu.
    if (watched == watchedMenu_) {
        switch (event->type()) {
            case QEvent::ActionRemoved:
                ids_.remove(static_cast<QActionEvent*>(event)->action());
                layoutChanged();
                break;
            case QEvent::ActionAdded:
            case QEvent::ActionChanged:
                layoutChanged();
                break;
            default:
                break;
        }
    }
    return QObject::eventFilter(watched, event);
}

QList<QAction*> DBusMenu::actions() const {
    return menu_ ? menu_->actions() : QList<QAction*>();
}

QAction* DBusMenu::actionOf(int id) const {
    for (QAction* action : actions()) {
        if (ids_.value(action) == id) {
            return action;
        }
    }
    return nullptr;
}

int DBusMenu::idOf(QAction* action) {
    auto found = ids_.find(action);
    if (found == ids_.end()) {
        found = ids_.insert(action, nextId_++);
    }
    return *found;
}

bool DBusMenu::knows(int id) const {
    return id == kRootId || actionOf(id) != nullptr;
}

QVariantMap DBusMenu::propertiesOf(int id, const QStringList& names) {
    QVariantMap properties;
    if (id == kRootId) {
        properties.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
        return only(properties, names);
    }
    const QAction* action = actionOf(id);
    // Only what differs from the protocol's defaults (a standard item,
    // enabled and visible) is sent.
    if (action->isSeparator()) {
        properties.insert(QStringLiteral("type"), QStringLiteral("separator"));
    } else {
        properties.insert(QStringLiteral("label"), labelOf(action->text()));
        // A hidden action is disabled too; only that it is hidden matters.
        if (!action->isEnabled() && action->isVisible()) {
            properties.insert(QStringLiteral("enabled"), false);
        }
    }
    if (!action->isVisible()) {
        properties.insert(QStringLiteral("visible"), false);
    }
    return only(properties, names);
}

void DBusMenu::layoutChanged() {
    ++revision_;
    emit LayoutUpdated(revision_, kRootId);
}

void DBusMenu::refuseUnknown(int id) {
    refuseBusCall(QDBusError::InvalidArgs, QStringLiteral("no menu item %1").arg(id));
}

}  // namespace zelvar::platform
