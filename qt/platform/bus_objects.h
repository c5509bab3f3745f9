#pragma once

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <type_traits>
#include <vector>

namespace zelvar::platform {

// The program's objects on a D-Bus connection, served by the program itself
// so that a call that asks for no answer gets none.
//
// QtDBus answers every call, also one whose caller said that it wants no
// answer (the no-reply flag of D-Bus): the answers pile up in the program
// while a client sends such calls faster than the bus takes them, and the
// answer to the tray item's GetAll carries the icon's pictures. A client
// that sent them for a second made the program grow by hundreds of megabytes.
// QtDBus has no hook for this, so one virtual object at the root takes every
// call of the connection and answers it as QtDBus would: the methods, the
// properties and the introspection of the objects added here come from their
// meta-objects (the scriptable slots, signals and properties of their
// "D-Bus Interface" class info), as with QDBusConnection::registerObject and
// ExportScriptableContents.
class BusObjects : public QDBusVirtualObject {
    Q_OBJECT

public:
    explicit BusObjects(QObject* parent = nullptr);
    ~BusObjects() override;
    BusObjects(const BusObjects&) = delete;
    BusObjects& operator=(const BusObjects&) = delete;

    // Serves the object at the path, one level below the root ("/MenuBar").
    // The object stays the caller's and must outlive this.
    void add(const QString& path, QObject* object);

    // Told the unique bus name of every caller that has been sent the
    // property of the object at the path (by Get, or with the rest by
    // GetAll), once the answer has gone. A call that asked for no answer
    // read nothing.
    using PropertyRead = std::function<void(const QString& reader)>;
    void watchRead(const QString& path, const QString& property, PropertyRead read);

    // Takes the calls of the connection from now on, every path.
    bool registerOn(const QDBusConnection& bus);
    void unregister();

    // Sends the object's signal on the connection whenever the object emits
    // it, with its arguments. The object must have been added.
    template <typename Object, typename... Arguments>
    void relay(Object* object, void (Object::*signal)(Arguments...), const char* name) {
        connect(object, signal, this, [this, object, name](Arguments... arguments) {
            sendSignal(object, QString::fromLatin1(name),
                       {QVariant::fromValue(std::decay_t<Arguments>(arguments))...});
        });
    }

    // Answers one call; answerWanted says whether its caller waits for an
    // answer, send hands an answer to the connection.
    void serve(const QDBusMessage& call, bool answerWanted,
               const std::function<void(const QDBusMessage&)>& send);

    // The introspection data of the path, as a whole document.
    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    struct Exported {
        QString path;
        QObject* object;
        QString interface;
    };

    struct ReadWatch {
        QString path;
        QString property;
        PropertyRead read;
    };

    const Exported* exportedAt(const QString& path) const;
    // The watchers of what the answer to the call has handed over.
    void tellReaders(const QDBusMessage& call, const QString& property) const;
    void sendSignal(const QObject* object, const QString& name, const QList<QVariant>& arguments);

    std::vector<Exported> objects_;
    std::vector<ReadWatch> readWatches_;
    QDBusConnection bus_{QString()};
    bool registered_ = false;
};

// For a method of an object that BusObjects serves: the call being served
// ends in this error instead of the method's answer. Does nothing when the
// method was called directly.
void refuseBusCall(QDBusError::ErrorType type, const QString& message);

}  // namespace zelvar::platform
