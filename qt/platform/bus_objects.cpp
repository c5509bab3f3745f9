#include "qt/platform/bus_objects.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QVariantMap>

#include <optional>
#include <utility>

namespace zelvar::platform {
namespace {

const QString kIntrospectable = QStringLiteral("org.freedesktop.DBus.Introspectable");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

// The standard interfaces of every object, as QtDBus describes them.
const char* const kStandardInterfaces =
    "  <interface name=\"org.freedesktop.DBus.Properties\">\n"
    "    <method name=\"Get\">\n"
    "      <arg name=\"interface_name\" type=\"s\" direction=\"in\"/>\n"
    "      <arg name=\"property_name\" type=\"s\" direction=\"in\"/>\n"
    "      <arg name=\"value\" type=\"v\" direction=\"out\"/>\n"
    "    </method>\n"
    "    <method name=\"Set\">\n"
    "      <arg name=\"interface_name\" type=\"s\" direction=\"in\"/>\n"
    "      <arg name=\"property_name\" type=\"s\" direction=\"in\"/>\n"
    "      <arg name=\"value\" type=\"v\" direction=\"in\"/>\n"
    "    </method>\n"
    "    <method name=\"GetAll\">\n"
    "      <arg name=\"interface_name\" type=\"s\" direction=\"in\"/>\n"
    "      <arg name=\"values\" type=\"a{sv}\" direction=\"out\"/>\n"
    "    </method>\n"
    "    <signal name=\"PropertiesChanged\">\n"
    "      <arg name=\"interface_name\" type=\"s\"/>\n"
    "      <arg name=\"changed_properties\" type=\"a{sv}\"/>\n"
    "      <arg name=\"invalidated_properties\" type=\"as\"/>\n"
    "    </signal>\n"
    "  </interface>\n";
const char* const kIntrospectableInterface =
    "  <interface name=\"org.freedesktop.DBus.Introspectable\">\n"
    "    <method name=\"Introspect\">\n"
    "      <arg name=\"xml_data\" type=\"s\" direction=\"out\"/>\n"
    "    </method>\n"
    "  </interface>\n"
    "  <interface name=\"org.freedesktop.DBus.Peer\">\n"
    "    <method name=\"Ping\"/>\n"
    "    <method name=\"GetMachineId\">\n"
    "      <arg name=\"machine_uuid\" type=\"s\" direction=\"out\"/>\n"
    "    </method>\n"
    "  </interface>\n";

// The call that BusObjects is serving, while an object's method runs.
struct ServedCall {
    std::optional<QDBusMessage> refusal;
    const QDBusMessage* call = nullptr;
};
ServedCall* servedCall = nullptr;

QString interfaceOf(const QObject* object) {
    const QMetaObject* meta = object->metaObject();
    const int index = meta->indexOfClassInfo("D-Bus Interface");
    return index < 0 ? QString() : QString::fromUtf8(meta->classInfo(index).value());
}

// A parameter of a method as D-Bus sees it: its type, and whether it is an
// answer (a reference the method writes into).
struct Parameter {
    QMetaType type;
    bool out = false;
};

std::optional<std::vector<Parameter>> parametersOf(const QMetaMethod& method) {
    std::vector<Parameter> parameters;
    for (int i = 0; i < method.parameterCount(); ++i) {
        QByteArray name = method.parameterTypeName(i);
        const bool out = name.endsWith('&');
        if (out) {
            name.chop(1);
        }
        const QMetaType type = QMetaType::fromName(name);
        if (!type.isValid() || QDBusMetaType::typeToSignature(type) == nullptr) {
            return std::nullopt;
        }
        parameters.push_back({type, out});
    }
    return parameters;
}

QString inputSignature(const std::vector<Parameter>& parameters) {
    QString signature;
    for (const Parameter& parameter : parameters) {
        if (!parameter.out) {
            signature += QLatin1String(QDBusMetaType::typeToSignature(parameter.type));
        }
    }
    return signature;
}

// What QtDBus exports of a class: its own scriptable public slots and
// invokable methods, and its scriptable signals.
bool isExported(const QMetaMethod& method) {
    return method.access() == QMetaMethod::Public &&
           (method.attributes() & QMetaMethod::Scriptable) != 0;
}

// The D-Bus signature of the arguments as they arrived (or were made).
QString signatureOf(const QList<QVariant>& arguments) {
    QString signature;
    for (const QVariant& argument : arguments) {
        if (argument.metaType() == QMetaType::fromType<QDBusArgument>()) {
            signature += argument.value<QDBusArgument>().currentSignature();
        } else if (const char* type = QDBusMetaType::typeToSignature(argument.metaType())) {
            signature += QLatin1String(type);
        } else {
            signature += QLatin1Char('?');
        }
    }
    return signature;
}

// The argument as a value of the parameter's type; nothing when it is not one.
std::optional<QVariant> asParameter(const QVariant& argument, QMetaType type) {
    if (argument.metaType() == type) {
        return argument;
    }
    if (argument.metaType() == QMetaType::fromType<QDBusArgument>()) {
        QVariant value(type);
        if (QDBusMetaType::demarshall(argument.value<QDBusArgument>(), type, value.data())) {
            return value;
        }
    }
    return std::nullopt;
}

QVariantMap propertiesOf(const QObject* object) {
    QVariantMap values;
    const QMetaObject* meta = object->metaObject();
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.isReadable() && property.isScriptable() &&
            QDBusMetaType::typeToSignature(property.metaType()) != nullptr) {
            values.insert(QString::fromLatin1(property.name()), property.read(object));
        }
    }
    return values;
}

QString escaped(QString text) {
    return text.replace(QLatin1Char('&'), QLatin1String("&amp;"))
        .replace(QLatin1Char('<'), QLatin1String("&lt;"))
        .replace(QLatin1Char('"'), QLatin1String("&quot;"));
}

QString argumentXml(const QByteArray& name, QMetaType type, const char* direction) {
    QString xml = QStringLiteral("      <arg");
    if (!name.isEmpty()) {
        xml += QStringLiteral(" name=\"%1\"").arg(escaped(QString::fromLatin1(name)));
    }
    xml += QStringLiteral(" type=\"%1\"").arg(QLatin1String(QDBusMetaType::typeToSignature(type)));
    if (direction != nullptr) {
        xml += QStringLiteral(" direction=\"%1\"").arg(QLatin1String(direction));
    }
    return xml + QStringLiteral("/>\n");
}

// The object's own interface in introspection data.
QString interfaceXml(const QObject* object, const QString& interface) {
    const QMetaObject* meta = object->metaObject();
    QString xml = QStringLiteral("  <interface name=\"%1\">\n").arg(escaped(interface));
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const char* type = QDBusMetaType::typeToSignature(property.metaType());
        if (property.isReadable() && property.isScriptable() && type != nullptr) {
            xml += QStringLiteral("    <property name=\"%1\" type=\"%2\" access=\"read\"/>\n")
                       .arg(QString::fromLatin1(property.name()), QLatin1String(type));
        }
    }
    for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        const std::optional<std::vector<Parameter>> parameters = parametersOf(method);
        if (!isExported(method) || !parameters) {
            continue;
        }
        const bool isSignal = method.methodType() == QMetaMethod::Signal;
        const QString tag = isSignal ? QStringLiteral("signal") : QStringLiteral("method");
        xml += QStringLiteral("    <%1 name=\"%2\">\n")
                   .arg(tag, escaped(QString::fromLatin1(method.name())));
        if (!isSignal && method.returnMetaType().isValid() &&
            method.returnMetaType() != QMetaType::fromType<void>()) {
            xml += argumentXml({}, method.returnMetaType(), "out");
        }
        const QList<QByteArray> names = method.parameterNames();
        for (std::size_t p = 0; p < parameters->size(); ++p) {
            const Parameter& parameter = (*parameters)[p];
            xml += argumentXml(names.value(static_cast<qsizetype>(p)), parameter.type,
                               isSignal        ? nullptr
                               : parameter.out ? "out"
                                               : "in");
        }
        xml += QStringLiteral("    </%1>\n").arg(tag);
    }
    return xml + QStringLiteral("  </interface>\n");
}

}  // namespace

BusObjects::BusObjects(QObject* parent) : QDBusVirtualObject(parent) {}

BusObjects::~BusObjects() {
    unregister();
}

void BusObjects::add(const QString& path, QObject* object) {
    objects_.push_back({path, object, interfaceOf(object)});
}

void BusObjects::watchRead(const QString& path, const QString& property, PropertyRead read) {
    readWatches_.push_back({path, property, std::move(read)});
}

void BusObjects::tellReaders(const QDBusMessage& call, const QString& property) const {
    for (const ReadWatch& watch : readWatches_) {
        if (watch.path == call.path() && (property.isEmpty() || property == watch.property)) {
            watch.read(call.service());
        }
    }
}

bool BusObjects::registerOn(const QDBusConnection& bus) {
    unregister();
    bus_ = bus;
    registered_ = bus_.registerVirtualObject(QStringLiteral("/"), this, QDBusConnection::SubPath);
    return registered_;
}

void BusObjects::unregister() {
    if (registered_) {
        bus_.unregisterObject(QStringLiteral("/"), QDBusConnection::UnregisterTree);
        registered_ = false;
    }
}

const BusObjects::Exported* BusObjects::exportedAt(const QString& path) const {
    for (const Exported& exported : objects_) {
        if (exported.path == path) {
            return &exported;
        }
    }
    return nullptr;
}

void BusObjects::sendSignal(const QObject* object, const QString& name,
                            const QList<QVariant>& arguments) {
    if (!registered_) {
        return;
    }
    for (const Exported& exported : objects_) {
        if (exported.object == object) {
            QDBusMessage signal =
                QDBusMessage::createSignal(exported.path, exported.interface, name);
            signal.setArguments(arguments);
            bus_.send(signal);
        }
    }
}

QString BusObjects::introspect(const QString& path) const {
    if (const Exported* exported = exportedAt(path)) {
        return interfaceXml(exported->object, exported->interface) +
               QLatin1String(kStandardInterfaces);
    }
    QString children;
    const QString prefix = path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
    for (const Exported& object : objects_) {
        if (object.path.startsWith(prefix)) {
            children +=
                QStringLiteral("  <node name=\"%1\"/>\n")
                    .arg(escaped(object.path.mid(prefix.size()).section(QLatin1Char('/'), 0, 0)));
        }
    }
    return children;
}

bool BusObjects::handleMessage(const QDBusMessage& message, const QDBusConnection& connection) {
    serve(message, message.isReplyRequired(),
          [&connection](const QDBusMessage& answer) { connection.send(answer); });
    // Whatever the call, QtDBus is not to answer it as well.
    return true;
}

void BusObjects::serve(const QDBusMessage& call, bool answerWanted,
                       const std::function<void(const QDBusMessage&)>& send) {
    const auto answer = [&](const QDBusMessage& reply) {
        if (answerWanted) {
            send(reply);
        }
    };
    const auto refuse = [&](QDBusError::ErrorType type, const QString& text) {
        answer(call.createErrorReply(type, text));
    };
    const QString interface = call.interface();
    const QString member = call.member();
    const Exported* target = exportedAt(call.path());
    // A question whose answer nobody waits for changes nothing: it is not
    // even worked out, so that a flood of them keeps the program as fast as
    // the bus.
    const bool question = interface == kIntrospectable || interface == kProperties ||
                          target == nullptr ||
                          (interface.isEmpty() &&
                           (member == QLatin1String("Introspect") ||
                            member == QLatin1String("Get") || member == QLatin1String("GetAll")));
    if (!answerWanted && question) {
        return;
    }
    const QString signature = signatureOf(call.arguments());

    if ((interface.isEmpty() || interface == kIntrospectable) &&
        member == QLatin1String("Introspect") && signature.isEmpty()) {
        // A path that holds neither an object nor one below it is none.
        const QString inside = introspect(call.path());
        if (!inside.isEmpty()) {
            answer(call.createReply(
                QStringLiteral("<!DOCTYPE node PUBLIC \"-//freedesktop//DTD D-BUS Object "
                               "Introspection 1.0//EN\"\n"
                               "\"http://www.freedesktop.org/standards/dbus/1.0/"
                               "introspect.dtd\">\n<node>\n") +
                inside + QLatin1String(kIntrospectableInterface) + QStringLiteral("</node>\n")));
            return;
        }
    }
    if (target == nullptr) {
        refuse(QDBusError::UnknownObject,
               QStringLiteral("No such object path '%1'").arg(call.path()));
        return;
    }

    const QList<QVariant> arguments = call.arguments();
    const bool properties =
        interface == kProperties ||
        (interface.isEmpty() &&
         ((member == QLatin1String("Get") && signature == QLatin1String("ss")) ||
          (member == QLatin1String("GetAll") && signature == QLatin1String("s")) ||
          (member == QLatin1String("Set") && signature == QLatin1String("ssv"))));
    if (properties) {
        const auto ofOurInterface = [&](const QString& name) {
            return name.isEmpty() || name == target->interface;
        };
        if (member == QLatin1String("GetAll") && signature == QLatin1String("s")) {
            if (!ofOurInterface(arguments[0].toString())) {
                refuse(QDBusError::UnknownInterface,
                       QStringLiteral("Interface %1 was not found in object %2")
                           .arg(arguments[0].toString(), call.path()));
                return;
            }
            answer(call.createReply(QVariant::fromValue(propertiesOf(target->object))));
            tellReaders(call, QString());
            return;
        }
        if ((member == QLatin1String("Get") && signature == QLatin1String("ss")) ||
            (member == QLatin1String("Set") && signature == QLatin1String("ssv"))) {
            const QString name = arguments[1].toString();
            const QVariantMap values = propertiesOf(target->object);
            if (!ofOurInterface(arguments[0].toString()) || !values.contains(name)) {
                refuse(QDBusError::UnknownProperty,
                       QStringLiteral("Property %1.%2 was not found in object %3")
                           .arg(arguments[0].toString(), name, call.path()));
            } else if (member == QLatin1String("Set")) {
                refuse(QDBusError::PropertyReadOnly,
                       QStringLiteral("Property %1 is read-only").arg(name));
            } else {
                answer(call.createReply(QVariant::fromValue(QDBusVariant(values.value(name)))));
                tellReaders(call, name);
            }
            return;
        }
        refuse(QDBusError::UnknownMethod,
               QStringLiteral("No such method '%1' in interface '%2' at object path '%3'")
                   .arg(member, interface, call.path()));
        return;
    }
    if (!interface.isEmpty() && interface != target->interface) {
        refuse(QDBusError::UnknownInterface,
               QStringLiteral("No such interface '%1' at object path '%2'")
                   .arg(interface, call.path()));
        return;
    }

    const QMetaObject* meta = target->object->metaObject();
    for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (!isExported(method) || method.methodType() == QMetaMethod::Signal ||
            method.name() != member.toLatin1()) {
            continue;
        }
        const std::optional<std::vector<Parameter>> parameters = parametersOf(method);
        if (!parameters || inputSignature(*parameters) != signature) {
            continue;
        }
        // Each parameter in a value of its type, which the method reads or
        // writes; the return value first, as the meta-object's call wants.
        QVariant result;
        if (method.returnMetaType().isValid() &&
            method.returnMetaType() != QMetaType::fromType<void>()) {
            result = QVariant(method.returnMetaType());
        }
        std::vector<QVariant> values;
        values.reserve(parameters->size());
        qsizetype next = 0;
        for (const Parameter& parameter : *parameters) {
            if (parameter.out) {
                values.emplace_back(parameter.type);
                continue;
            }
            const std::optional<QVariant> value = asParameter(arguments[next++], parameter.type);
            if (!value) {
                refuse(QDBusError::InvalidArgs,
                       QStringLiteral("Invalid arguments for '%1'").arg(member));
                return;
            }
            values.push_back(*value);
        }
        std::vector<void*> pointers{result.isValid() ? result.data() : nullptr};
        for (QVariant& value : values) {
            pointers.push_back(value.data());
        }
        ServedCall served{std::nullopt, &call};
        ServedCall* const outer = std::exchange(servedCall, &served);
        QMetaObject::metacall(target->object, QMetaObject::InvokeMetaMethod, method.methodIndex(),
                              pointers.data());
        servedCall = outer;
        if (served.refusal) {
            answer(*served.refusal);
            return;
        }
        QList<QVariant> answers;
        if (result.isValid()) {
            answers.append(result);
        }
        for (std::size_t p = 0; p < parameters->size(); ++p) {
            if ((*parameters)[p].out) {
                answers.append(values[p]);
            }
        }
        answer(call.createReply(answers));
        return;
    }
    refuse(QDBusError::UnknownMethod,
           QStringLiteral("No such method '%1' in interface '%2' at object path '%3' "
                          "(signature '%4')")
               .arg(member, interface, call.path(), signature));
}

void refuseBusCall(QDBusError::ErrorType type, const QString& message) {
    if (servedCall != nullptr && !servedCall->refusal) {
        servedCall->refusal = servedCall->call->createErrorReply(type, message);
    }
}

}  // namespace zelvar::platform
