/*
 * Builds the pictures of a tray icon from a QIcon and gives QtDBus the means to carry them and the
 * tooltip. Each stream operator hands its fields to writeStructure or readStructure, and both
 * directions name them in the same order, because a D-Bus structure tells its fields apart by
 * position alone. The operators take effect for QtDBus through registerStatusNotifierTypes.
 */
#include "qt/platform/status_notifier_types.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QIcon>
#include <QImage>
#include <QtEndian>

#include "qt/platform/dbus_structure.h"

namespace zelvar::platform {

DBusImageList toDBusImages(const QIcon& icon) {
    DBusImageList images;
    for (const QSize& size : icon.availableSizes()) {
        // Width and height are later read from this picture, not from size, because a pixmap may
        // come out in other dimensions than those asked for.
        const QImage picture = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        const qsizetype rowBytes = static_cast<qsizetype>(picture.width()) * 4;
        DBusImage image{picture.width(), picture.height(),
                        QByteArray(rowBytes * picture.height(), 0)};
        for (int y = 0; y < picture.height(); ++y) {
            // Format_ARGB32 keeps a pixel as one number in the host's byte order, so each is
            // swapped where needed: opaque red, 0xFFFF0000, always leaves as FF FF 00 00. Rows are
            // packed without padding, 88 bytes for 22 pixels.
            qToBigEndian<quint32>(picture.constScanLine(y), picture.width(),
                                  image.pixels.data() + rowBytes * y);
        }
        images.append(image);
    }
    return images;
}

QDBusArgument& operator<<(QDBusArgument& argument, const DBusImage& image) {
    return writeStructure(argument, image.width, image.height, image.pixels);
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusImage& image) {
    return readStructure(argument, image.width, image.height, image.pixels);
}

QDBusArgument& operator<<(QDBusArgument& argument, const DBusToolTip& toolTip) {
    return writeStructure(argument, toolTip.iconName, toolTip.images, toolTip.title,
                          toolTip.description);
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusToolTip& toolTip) {
    return readStructure(argument, toolTip.iconName, toolTip.images, toolTip.title,
                         toolTip.description);
}

void registerStatusNotifierTypes() {
    qDBusRegisterMetaType<DBusImage>();
    // The list needs its element type registered as well, since QtDBus looks up the element's
    // signature when it writes an array.
    qDBusRegisterMetaType<DBusImageList>();
    qDBusRegisterMetaType<DBusToolTip>();
}

}  // namespace zelvar::platform
