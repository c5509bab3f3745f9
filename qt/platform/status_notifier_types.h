#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>

class QDBusArgument;
class QIcon;

namespace zelvar::platform {

// The pictures and the tooltip of a StatusNotifierItem as they travel over
// D-Bus.

// One picture, D-Bus "(iiay)": its pixels as ARGB32 in network byte order,
// row after row.
struct DBusImage {
    int width = 0;
    int height = 0;
    QByteArray pixels;
};
using DBusImageList = QList<DBusImage>;

// The tooltip, D-Bus "(sa(iiay)ss)": an icon by name or by pictures, a title
// and a longer description.
struct DBusToolTip {
    QString iconName;
    DBusImageList images;
    QString title;
    QString description;
};

// Every size the icon has, so that the host can take the one that fits its
// panel; nothing for a null icon.
DBusImageList toDBusImages(const QIcon& icon);

QDBusArgument& operator<<(QDBusArgument& argument, const DBusImage& image);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusImage& image);
QDBusArgument& operator<<(QDBusArgument& argument, const DBusToolTip& toolTip);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusToolTip& toolTip);

// Makes the types above known to QtDBus; before the first object that uses
// them is put on a bus.
void registerStatusNotifierTypes();

}  // namespace zelvar::platform

Q_DECLARE_METATYPE(zelvar::platform::DBusImage)
Q_DECLARE_METATYPE(zelvar::platform::DBusToolTip)
