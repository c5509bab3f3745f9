#include "qt/platform/local_file_system.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

namespace zelvar::platform {
namespace {

// Takes the lock of fd, waiting for it at most until the deadline; answers
// 0, or the errno of the failure (EWOULDBLOCK when the time ran out).
//
// flock has no timed wait, and polling it is unfair: a writer that lets go
// and takes the lock again at once would keep missing the one that looks
// every few milliseconds. A blocked flock is woken when the holder lets go,
// so a thread of its own blocks in it, on a duplicate of the descriptor that
// it closes when it is done. Given up, it lets go of a lock it gets later.
int lockBefore(int fd, const QDeadlineTimer& deadline) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        return 0;
    }
    if (errno != EWOULDBLOCK) {
        return errno;
    }
    struct Wait {
        std::mutex mutex;
        std::condition_variable done;
        std::optional<int> result;
        bool givenUp = false;
    };
    const int waiting = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (waiting < 0) {
        return errno;
    }
    auto wait = std::make_shared<Wait>();
    std::thread([wait, waiting] {
        int result = 0;
        while (::flock(waiting, LOCK_EX) != 0) {
            if (errno != EINTR) {
                result = errno;
                break;
            }
        }
        std::lock_guard<std::mutex> guard(wait->mutex);
        if (wait->givenUp && result == 0) {
            ::flock(waiting, LOCK_UN);
        }
        ::close(waiting);
        wait->result = result;
        wait->done.notify_one();
    }).detach();
    std::unique_lock<std::mutex> guard(wait->mutex);
    wait->done.wait_for(guard, std::chrono::milliseconds(deadline.remainingTime()),
                        [&] { return wait->result.has_value(); });
    if (wait->result) {
        return *wait->result;
    }
    wait->givenUp = true;
    return EWOULDBLOCK;
}

std::string utf8(const QString& text) {
    return text.toStdString();
}

std::string cannotRead(const QString& path, const std::string& why) {
    return "Súbor nastavení " + quotedPath(path) + " sa nedá prečítať: " + why;
}

std::string cannotWrite(const QString& path, const std::string& why) {
    return "Súbor nastavení " + quotedPath(path) + " sa nedá zapísať: " + why;
}

std::int64_t nanoseconds(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

FileStamp stampOf(const struct stat& status) {
    return {true,
            static_cast<std::uint64_t>(status.st_dev),
            static_cast<std::uint64_t>(status.st_ino),
            static_cast<std::int64_t>(status.st_size),
            nanoseconds(status.st_mtim),
            nanoseconds(status.st_ctim)};
}

constexpr const char* kNotARegularFile = "nie je to obyčajný súbor";

// No file at the name: none there, or no folder where the path needs one.
bool nothingThere(int error) {
    return error == ENOENT || error == ENOTDIR;
}

// Why what stands at the name (as lstat() saw it) cannot be the settings
// file: only a regular file is, or a link to one.
std::optional<std::string> notARegularFile(const QByteArray& name, const struct stat& named) {
    if (S_ISLNK(named.st_mode)) {
        struct stat target {};
        if (::stat(name.constData(), &target) != 0) {
            return "je to odkaz, ktorý nevedie k žiadnemu súboru";
        }
        if (!S_ISREG(target.st_mode)) {
            return "je to odkaz na niečo iné ako obyčajný súbor";
        }
        return std::nullopt;
    }
    if (!S_ISREG(named.st_mode)) {
        return kNotARegularFile;
    }
    return std::nullopt;
}

// The file that the name stands for: a link's target, else the name itself.
QByteArray resolvedName(const QByteArray& name) {
    struct stat named {};
    if (::lstat(name.constData(), &named) != 0 || !S_ISLNK(named.st_mode)) {
        return name;
    }
    char* resolved = ::realpath(name.constData(), nullptr);
    if (resolved == nullptr) {
        return name;
    }
    QByteArray target(resolved);
    std::free(resolved);
    return target;
}

QByteArray folderOf(const QByteArray& name) {
    return QFile::encodeName(QFileInfo(QFile::decodeName(name)).absolutePath());
}

// The file that a save replaces: the settings file, or the regular file that
// a link in its place leads to (a dotfile manager's link stays a link).
QByteArray fileToReplace(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat named {};
    if (::lstat(name.constData(), &named) != 0) {
        if (nothingThere(errno)) {
            return name;
        }
        throw FileSystemError(cannotWrite(path, std::strerror(errno)));
    }
    if (const std::optional<std::string> why = notARegularFile(name, named)) {
        throw FileSystemError(cannotWrite(path, *why));
    }
    return resolvedName(name);
}

class OpenFile {
public:
    explicit OpenFile(int fd) : fd_(fd) {}
    ~OpenFile() { ::close(fd_); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

private:
    int fd_;
};

// The new content of a file, beside it in its folder, where a rename puts it
// in the file's place. It is unnamed where the file system allows
// (O_TMPFILE), so that a writer that dies leaves nothing behind, and gets a
// name of its own just before the rename; elsewhere it is named at once.
// Removed unless it was renamed.
class NewFile {
public:
    NewFile(const QString& path, const QByteArray& target)
        : path_(path), prefix_(target + '.'), folder_(folderOf(target)) {
        fd_ = ::open(folder_.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (fd_ < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
            while (fd_ < 0) {
                name_ = freshName();
                fd_ = ::open(name_.constData(),
                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
                if (fd_ < 0 && errno != EEXIST) {
                    name_.clear();
                    break;
                }
            }
        }
        if (fd_ < 0) {
            throw FileSystemError(cannotWrite(path_, std::strerror(errno)));
        }
    }

    ~NewFile() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        if (!name_.isEmpty() && !renamed_) {
            ::unlink(name_.constData());
        }
    }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    int fd() const { return fd_; }
    const QByteArray& name() const { return name_; }

    // Names the file if it has no name yet, and closes it.
    void finish() {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd_);
        while (name_.isEmpty()) {
            QByteArray name = freshName();
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(),
                         AT_SYMLINK_FOLLOW) == 0) {
                name_ = std::move(name);
            } else if (errno != EEXIST) {
                throw FileSystemError(cannotWrite(path_, std::strerror(errno)));
            }
        }
        // Some file systems tell of a failed write only here.
        const int fd = std::exchange(fd_, -1);
        if (::close(fd) != 0) {
            throw FileSystemError(cannotWrite(path_, std::strerror(errno)));
        }
    }

    void renamed() { renamed_ = true; }

private:
    QByteArray freshName() const {
        static constexpr char kLetters[] =
            "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        QByteArray name = prefix_;
        for (int i = 0; i < 6; ++i) {
            name += kLetters[QRandomGenerator::global()->bounded(
                static_cast<int>(sizeof kLetters - 1))];
        }
        return name;
    }

    QString path_;
    QByteArray prefix_;
    QByteArray folder_;
    int fd_ = -1;
    QByteArray name_;
    bool renamed_ = false;
};

class FlockLock : public FileLock {
public:
    FlockLock(int fd, QByteArray name) : fd_(fd), name_(std::move(name)) {}
    ~FlockLock() override {
        // Removed while it is still held: a writer that opened it meanwhile
        // finds that the name stands for another file and tries again.
        ::unlink(name_.constData());
        ::close(fd_);
    }
    FlockLock(const FlockLock&) = delete;
    FlockLock& operator=(const FlockLock&) = delete;

private:
    int fd_;
    QByteArray name_;
};

}  // namespace

std::string quotedPath(const QString& path) {
    return "„" + utf8(QDir::toNativeSeparators(path)) + "“";
}

LocalFileSystem::LocalFileSystem(std::chrono::milliseconds lockTimeout)
    : lockTimeout_(lockTimeout) {}

std::optional<RegistryFileSystem::Contents> LocalFileSystem::read(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat named {};
    if (::lstat(name.constData(), &named) != 0) {
        if (nothingThere(errno)) {
            return std::nullopt;
        }
        throw FileSystemError(cannotRead(path, std::strerror(errno)));
    }
    if (const std::optional<std::string> why = notARegularFile(name, named)) {
        throw FileSystemError(cannotRead(path, *why));
    }
    // Not blocking: what stands at the name may have become a pipe meanwhile.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        throw FileSystemError(cannotRead(path, std::strerror(errno)));
    }
    const OpenFile file(fd);
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        throw FileSystemError(cannotRead(path, std::strerror(errno)));
    }
    if (!S_ISREG(status.st_mode)) {
        throw FileSystemError(cannotRead(path, kNotARegularFile));
    }
    Contents contents{{}, stampOf(status)};
    char buffer[16384];
    while (true) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            throw FileSystemError(cannotRead(path, std::strerror(errno)));
        }
        if (got == 0) {
            return contents;
        }
        contents.bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

FileStamp LocalFileSystem::stamp(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        return {};
    }
    return stampOf(status);
}

std::unique_ptr<FileLock> LocalFileSystem::lock(const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        throw FileSystemError("Priečinok " + quotedPath(folder) + " sa nedá vytvoriť.");
    }
    const QByteArray name = QFile::encodeName(path + QStringLiteral(".lock"));
    const QDeadlineTimer deadline(lockTimeout_);
    while (true) {
        // Never through a link: the lock would create or lock the file it
        // leads to.
        const int fd =
            ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
        if (fd < 0) {
            throw FileSystemError("Do priečinka " + quotedPath(folder) +
                                  " sa nedá zapisovať: " + std::strerror(errno));
        }
        const int error = lockBefore(fd, deadline);
        if (error == 0) {
            struct stat held {};
            struct stat named {};
            if (::fstat(fd, &held) == 0 && ::stat(name.constData(), &named) == 0 &&
                held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
                return std::make_unique<FlockLock>(fd, name);
            }
            // The writer before removed the file it held: lock the one the
            // name stands for now.
            ::close(fd);
            continue;
        }
        ::close(fd);
        if (error == EWOULDBLOCK) {
            throw FileSystemError("Súbor nastavení " + quotedPath(path) +
                                  " má zamknutý iný program.");
        }
        throw FileSystemError("Súbor nastavení " + quotedPath(path) +
                              " sa nedá zamknúť: " + std::strerror(error));
    }
}

void LocalFileSystem::write(const QString& path, std::string_view bytes) {
    const QByteArray target = fileToReplace(path);
    struct stat old {};
    const bool replacing = ::stat(target.constData(), &old) == 0;

    NewFile file(path, target);
    // The new file takes the old one's permissions; a first one gets the
    // usual ones, less the umask.
    if (replacing && ::fchmod(file.fd(), old.st_mode & 07777) != 0) {
        throw FileSystemError(cannotWrite(path, std::strerror(errno)));
    }
    for (std::size_t written = 0; written < bytes.size();) {
        const ssize_t done = ::write(file.fd(), bytes.data() + written, bytes.size() - written);
        if (done < 0 && errno == EINTR) {
            continue;
        }
        if (done < 0) {
            throw FileSystemError(cannotWrite(path, std::strerror(errno)));
        }
        written += static_cast<std::size_t>(done);
    }
    if (::fsync(file.fd()) != 0) {
        throw FileSystemError(cannotWrite(path, std::strerror(errno)));
    }
    file.finish();
    if (::rename(file.name().constData(), target.constData()) != 0) {
        throw FileSystemError(cannotWrite(path, std::strerror(errno)));
    }
    file.renamed();
}

void LocalFileSystem::syncFolder(const QString& path) {
    const QByteArray folder = folderOf(resolvedName(QFile::encodeName(path)));
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        const std::string why = std::strerror(errno);
        if (fd >= 0) {
            ::close(fd);
        }
        throw FileSystemError(cannotWrite(path, why));
    }
    ::close(fd);
}

}  // namespace zelvar::platform
