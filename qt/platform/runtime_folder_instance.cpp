#include "qt/platform/runtime_folder_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <utility>

#include "qt/platform/activation_token.h"

namespace zelvar::platform {

namespace {

const QByteArray kRestore = QByteArrayLiteral("restore");
const QByteArray kRestored = QByteArrayLiteral("restored");
const QByteArray kTokenField = QByteArrayLiteral("activation-token=");
// A question is the word and a token; anything longer is not one.
constexpr qint64 kLongestLine = 1024;

// The user of the process at the other end of a local socket, as the kernel
// tells it; -1 when it does not.
qint64 peerUser(qintptr descriptor) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) !=
        0) {
        return -1;
    }
    return credentials.uid;
}

bool isOwnUser(qintptr descriptor) {
    return peerUser(descriptor) == static_cast<qint64>(getuid());
}

int remainingMs(const QDeadlineTimer& deadline) {
    return static_cast<int>(std::max<qint64>(0, deadline.remainingTime()));
}

}  // namespace

QString RuntimeFolderInstance::UserRuntimeFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    struct stat status {};
    if (folder.isEmpty() || stat(QFile::encodeName(folder).constData(), &status) != 0) {
        return {};
    }
    // Where someone else could enter, the lock and the socket would be theirs
    // to take or to answer.
    if (!S_ISDIR(status.st_mode) || status.st_uid != getuid() ||
        (status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        return {};
    }
    return folder;
}

RuntimeFolderInstance::RuntimeFolderInstance(QString folder, std::chrono::milliseconds answerTime,
                                             RestoreAsked restoreAsked)
    : folder_(std::move(folder)), answerTime_(answerTime), restoreAsked_(std::move(restoreAsked)) {}

RuntimeFolderInstance::~RuntimeFolderInstance() {
    if (server_ != nullptr) {
        server_->close();
    }
    if (lock_ >= 0) {
        ::close(lock_);
    }
}

RuntimeFolderInstance::Claim RuntimeFolderInstance::claim() {
    if (folder_.isEmpty()) {
        return Claim::Unknown;
    }
    if (lock_ >= 0) {
        return Claim::Ours;
    }
    // Not inherited by the programs the window starts (a browser for the web
    // link), which would hold the lock after the program has ended.
    const QByteArray path = QFile::encodeName(folder_ + u'/' + QLatin1String(kLockName));
    const int lock = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lock < 0) {
        return Claim::Unknown;
    }
    int locked = 0;
    do {
        locked = ::flock(lock, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const int why = errno;
        ::close(lock);
        return why == EWOULDBLOCK ? Claim::Taken : Claim::Unknown;
    }
    lock_ = lock;

    const QString socket = folder_ + u'/' + QLatin1String(kSocketName);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // Only the lock's holder listens: a socket still there is one of a Zelvar
    // that has ended.
    QLocalServer::removeServer(socket);
    if (server_->listen(socket)) {
        connect(server_, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* peer = server_->nextPendingConnection()) {
                answer(peer);
            }
        });
    }
    return Claim::Ours;
}

void RuntimeFolderInstance::answer(QLocalSocket* peer) {
    const auto drop = [peer] {
        peer->abort();
        peer->deleteLater();
    };
    connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
    if (!isOwnUser(peer->socketDescriptor())) {
        drop();
        return;
    }
    // A peer that never finishes its question is not waited for.
    QTimer::singleShot(answerTime_, peer, drop);
    connect(peer, &QLocalSocket::readyRead, this, [this, peer, drop] {
        if (!peer->canReadLine()) {
            if (peer->bytesAvailable() > kLongestLine) {
                drop();
            }
            return;
        }
        const QList<QByteArray> words = peer->readLine(kLongestLine + 1).trimmed().split(' ');
        if (words.constFirst() != kRestore) {
            drop();
            return;
        }
        QString token;
        for (const QByteArray& word : words) {
            if (word.startsWith(kTokenField)) {
                token = QString::fromLatin1(word.mid(kTokenField.size()));
            }
        }
        if (restoreAsked_) {
            restoreAsked_(IsPlausibleActivationToken(token) ? token : QString());
        }
        peer->write(kRestored + '\n');
        peer->disconnectFromServer();
    });
}

bool RuntimeFolderInstance::askToRestore(const QString& activationToken) {
    if (folder_.isEmpty()) {
        return false;
    }
    const QDeadlineTimer deadline(answerTime_);
    QLocalSocket holder;
    holder.connectToServer(folder_ + u'/' + QLatin1String(kSocketName));
    if (!holder.waitForConnected(remainingMs(deadline)) || !isOwnUser(holder.socketDescriptor())) {
        return false;
    }
    QByteArray question = kRestore;
    if (IsPlausibleActivationToken(activationToken)) {
        question += ' ' + kTokenField + activationToken.toLatin1();
    }
    holder.write(question + '\n');
    holder.flush();
    QByteArray reply;
    while (!reply.contains('\n')) {
        if (reply.size() > kLongestLine || !holder.waitForReadyRead(remainingMs(deadline))) {
            return false;
        }
        reply += holder.readAll();
    }
    return reply.left(reply.indexOf('\n')) == kRestored;
}

}  // namespace zelvar::platform
