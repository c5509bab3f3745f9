#pragma once

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QString>
#include <functional>

namespace zelvar::platform {

class StatusNotifierItem;

// Puts a StatusNotifierItem on the bus at one path, as QtDBus would export
// it, and tells who reads its picture.
//
// A host that shows the icon reads its picture; a watcher alone (KDE's kded5
// without plasmashell) never does, although it may say that a host is
// registered. The tray trusts a host only once one has read the picture, and
// only while that one is on the bus, so it needs the reader's name. QtDBus
// answers the properties of an exported object itself and tells the object
// nothing of the caller; this answers them instead, from the item's own
// properties, and hands the item's methods and signals through unchanged.
class StatusNotifierExport : public QDBusVirtualObject {
    Q_OBJECT

public:
    using PictureRead = std::function<void(const QString& reader)>;

    // The item must outlive this; pictureRead is called with the unique bus
    // name of each reader of the picture, after the answer has gone.
    StatusNotifierExport(StatusNotifierItem& item, const QDBusConnection& bus, QString path,
                         PictureRead pictureRead);

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    QDBusMessage properties(const QDBusMessage& message) const;
    QDBusMessage call(const QDBusMessage& message);
    void relay(const char* signal, const QVariantList& arguments = {});

    StatusNotifierItem& item_;
    QDBusConnection bus_;
    const QString path_;
    PictureRead pictureRead_;
};

}  // namespace zelvar::platform
