/*
 * Answers D-Bus calls for a tray item by hand and sends the item's signals out on the bus. An
 * incoming message enters at handleMessage, which picks a branch by interface name: property
 * requests are answered from the item's Qt meta-object, and method calls are turned into direct
 * calls on the item. Either branch only builds a reply or an error; handleMessage sends it and
 * then reports a successful read of the picture. Signals go the other way, from the item through
 * relay to the stored connection.
 */
#include "platform/status_notifier_export.h"

#include <QDBusMessage>
#include <QDBusVariant>
#include <QMetaProperty>
#include <utility>

#include "platform/status_notifier_item.h"

namespace zelvar::platform {

namespace {

const QString kItemInterface = QStringLiteral("org.kde.StatusNotifierItem");
const QString kPropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
// Compared with the second argument of a request, so it has to stay spelt as the item's property
// and the XML below have it.
const QString kPicture = QStringLiteral("IconPixmap");

// The item's interface as StatusNotifierItem declares it.
const char* const kInterfaceXml = R"xml(  <interface name="org.kde.StatusNotifierItem">
    <property name="Category" type="s" access="read"/>
    <property name="Id" type="s" access="read"/>
    <property name="Title" type="s" access="read"/>
    <property name="Status" type="s" access="read"/>
    <property name="WindowId" type="i" access="read"/>
    <property name="IconThemePath" type="s" access="read"/>
    <property name="Menu" type="o" access="read"/>
    <property name="ItemIsMenu" type="b" access="read"/>
    <property name="IconName" type="s" access="read"/>
    <property name="IconPixmap" type="a(iiay)" access="read"/>
    <property name="OverlayIconName" type="s" access="read"/>
    <property name="OverlayIconPixmap" type="a(iiay)" access="read"/>
    <property name="AttentionIconName" type="s" access="read"/>
    <property name="AttentionIconPixmap" type="a(iiay)" access="read"/>
    <property name="AttentionMovieName" type="s" access="read"/>
    <property name="ToolTip" type="(sa(iiay)ss)" access="read"/>
    <property name="IconAccessibleDesc" type="s" access="read"/>
    <method name="ContextMenu"><arg name="x" type="i" direction="in"/><arg name="y" type="i" direction="in"/></method>
    <method name="Activate"><arg name="x" type="i" direction="in"/><arg name="y" type="i" direction="in"/></method>
    <method name="SecondaryActivate"><arg name="x" type="i" direction="in"/><arg name="y" type="i" direction="in"/></method>
    <method name="Scroll"><arg name="delta" type="i" direction="in"/><arg name="orientation" type="s" direction="in"/></method>
    <signal name="NewTitle"/>
    <signal name="NewIcon"/>
    <signal name="NewToolTip"/>
    <signal name="NewStatus"><arg name="status" type="s"/></signal>
  </interface>
)xml";

// Get has to reply with the D-Bus type "v". Wrapping the value in a QDBusVariant gives that; a
// bare string would go out as "s".
QVariant onTheBus(const QVariant& value) {
    return QVariant::fromValue(QDBusVariant(value));
}

}  // namespace

// The item becomes the QObject parent, so this object is deleted with it. The constructor connects
// the signals but does not register the object at the path.
StatusNotifierExport::StatusNotifierExport(StatusNotifierItem& item, const QDBusConnection& bus,
                                           QString path, PictureRead pictureRead)
    : QDBusVirtualObject(&item),
      item_(item),
      bus_(bus),
      path_(std::move(path)),
      pictureRead_(std::move(pictureRead)) {
    // The names given to relay go on the bus as they are, so they must match the signals in the
    // XML.
    connect(&item_, &StatusNotifierItem::NewTitle, this, [this] { relay("NewTitle"); });
    connect(&item_, &StatusNotifierItem::NewIcon, this, [this] { relay("NewIcon"); });
    connect(&item_, &StatusNotifierItem::NewToolTip, this, [this] { relay("NewToolTip"); });
    connect(&item_, &StatusNotifierItem::NewStatus, this,
            [this](const QString& status) { relay("NewStatus", {status}); });
}

// Returns only the item's own interface element; QtDBus puts it into the full introspection
// document.
QString StatusNotifierExport::introspect(const QString&) const {
    return QString::fromLatin1(kInterfaceXml);
}

// Returning true tells QtDBus that the message has been dealt with, so an answer must have been
// sent by then, be it an error. Messages without an interface, which D-Bus allows for method
// calls, are treated as calls to the item.
bool StatusNotifierExport::handleMessage(const QDBusMessage& message,
                                         const QDBusConnection& connection) {
    QDBusMessage answer;
    if (message.interface() == kPropertiesInterface) {
        answer = properties(message);
    } else if (message.interface() == kItemInterface || message.interface().isEmpty()) {
        answer = call(message);
    } else {
        // Introspection and the rest: QtDBus's own answers.
        return false;
    }
    connection.send(answer);
    // An error reply does not count as a read. Get("org.kde.StatusNotifierItem", "IconPixmap") has
    // two arguments and matches on the second; GetAll matches by its member name, since its reply
    // includes the picture.
    const bool pictureAsked =
        answer.type() == QDBusMessage::ReplyMessage &&
        (message.member() == QLatin1String("GetAll") ||
         (message.arguments().size() == 2 && message.arguments().at(1).toString() == kPicture));
    if (pictureAsked && pictureRead_) {
        pictureRead_(message.service());
    }
    return true;
}

// Builds the reply to Get, GetAll or Set. The signature is checked before arguments are used, so a
// Get with one argument ends as UnknownMethod instead of indexing past the list.
QDBusMessage StatusNotifierExport::properties(const QDBusMessage& message) const {
    const QList<QVariant> arguments = message.arguments();
    const QString interface = arguments.isEmpty() ? QString() : arguments.at(0).toString();
    // An empty interface name is accepted and means the item's own.
    if (!interface.isEmpty() && interface != kItemInterface) {
        return message.createErrorReply(QDBusError::UnknownInterface, interface);
    }
    const QMetaObject* meta = item_.metaObject();
    if (message.member() == QLatin1String("GetAll") && message.signature() == QLatin1String("s")) {
        QVariantMap all;
        // Starting at propertyOffset leaves out inherited properties such as QObject's objectName.
        for (int index = meta->propertyOffset(); index < meta->propertyCount(); ++index) {
            const QMetaProperty property = meta->property(index);
            all.insert(QString::fromLatin1(property.name()), property.read(&item_));
        }
        // The values need no onTheBus here, because QtDBus marshals a QVariantMap as a{sv} and
        // wraps them itself.
        return message.createReply(QVariant::fromValue(all));
    }
    if (message.member() == QLatin1String("Get") && message.signature() == QLatin1String("ss")) {
        const QByteArray name = arguments.at(1).toString().toLatin1();
        const int index = meta->indexOfProperty(name.constData());
        // One test covers two cases: an unknown name gives -1, and objectName gives 0, which is
        // below the offset because it belongs to QObject.
        if (index < meta->propertyOffset()) {
            return message.createErrorReply(QDBusError::UnknownProperty,
                                            arguments.at(1).toString());
        }
        return message.createReply(onTheBus(meta->property(index).read(&item_)));
    }
    if (message.member() == QLatin1String("Set")) {
        return message.createErrorReply(QDBusError::PropertyReadOnly,
                                        QStringLiteral("the item's properties are read-only"));
    }
    return message.createErrorReply(QDBusError::UnknownMethod, message.member());
}

// Runs the item's method first and replies with an empty message once it returns. A known member
// with the wrong signature, such as Activate with one integer, falls through to UnknownMethod.
QDBusMessage StatusNotifierExport::call(const QDBusMessage& message) {
    const QList<QVariant> arguments = message.arguments();
    const QString& member = message.member();
    if (message.signature() == QLatin1String("ii")) {
        const int x = arguments.at(0).toInt();
        const int y = arguments.at(1).toInt();
        if (member == QLatin1String("Activate")) {
            item_.Activate(x, y);
            return message.createReply();
        }
        if (member == QLatin1String("ContextMenu")) {
            item_.ContextMenu(x, y);
            return message.createReply();
        }
        if (member == QLatin1String("SecondaryActivate")) {
            item_.SecondaryActivate(x, y);
            return message.createReply();
        }
    }
    if (member == QLatin1String("Scroll") && message.signature() == QLatin1String("is")) {
        item_.Scroll(arguments.at(0).toInt(), arguments.at(1).toString());
        return message.createReply();
    }
    return message.createErrorReply(QDBusError::UnknownMethod, member);
}

// Uses the connection kept since construction, as a signal has no incoming message to take one
// from.
void StatusNotifierExport::relay(const char* signal, const QVariantList& arguments) {
    QDBusMessage message =
        QDBusMessage::createSignal(path_, kItemInterface, QString::fromLatin1(signal));
    message.setArguments(arguments);
    bus_.send(message);
}

}  // namespace zelvar::platform
