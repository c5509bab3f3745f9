/*
 * Reads, stamps, locks and replaces the settings file with Qt and POSIX calls. The lock is
 * advisory: write does not take it, so a caller must hold the result of lock around its own
 * reading and writing. syncFolder belongs after write, to make the rename itself durable. Failures
 * are thrown as FileSystemError, but a missing file in read and a failed stat in stamp give an
 * empty result.
 */
#include "platform/local_file_system.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace zelvar::platform {
namespace {

// How often a writer looks again whether the lock is free.
constexpr unsigned long kLockPollMs = 10;

std::string utf8(const QString& text) {
    return text.toStdString();
}

std::string cannotRead(const QString& path, const std::string& why) {
    return "Súbor nastavení " + quotedPath(path) + " sa nedá prečítať: " + why;
}

std::string cannotWrite(const QString& path, const std::string& why) {
    return "Súbor nastavení " + quotedPath(path) + " sa nedá zapísať: " + why;
}

// The seconds are widened before the multiplication; 2 s and 5 ns give 2000000005.
std::int64_t nanoseconds(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

// The inode tells a file replaced by rename from the one before, even when size and modification
// time agree.
FileStamp stampOf(const struct stat& status) {
    return {true,
            static_cast<std::uint64_t>(status.st_dev),
            static_cast<std::uint64_t>(status.st_ino),
            static_cast<std::int64_t>(status.st_size),
            nanoseconds(status.st_mtim),
            nanoseconds(status.st_ctim)};
}

// Owns the descriptor, and closing it gives up the lock. It cannot be copied, since a second
// destructor would unlink the name and close the number again.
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
    QFile file(path);
    if (!file.exists()) {
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        throw FileSystemError(cannotRead(path, utf8(file.errorString())));
    }
    // Asked of the open descriptor, so stamp and bytes belong to the same file even if another is
    // renamed over the path meanwhile. It comes before the reading, so the stamp is never newer
    // than the bytes.
    struct stat status {};
    if (::fstat(file.handle(), &status) != 0) {
        throw FileSystemError(cannotRead(path, std::strerror(errno)));
    }
    Contents contents{file.readAll().toStdString(), stampOf(status)};
    // readAll has no failure result of its own; a partial read shows only here.
    if (file.error() != QFileDevice::NoError) {
        throw FileSystemError(cannotRead(path, utf8(file.errorString())));
    }
    return contents;
}

FileStamp LocalFileSystem::stamp(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        return {};
    }
    return stampOf(status);
}

// Locks a file beside the settings, not the settings file: write replaces that one by rename, and
// a lock on the old inode would not guard the new. Missing parent folders are created first.
std::unique_ptr<FileLock> LocalFileSystem::lock(const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        throw FileSystemError("Priečinok " + quotedPath(folder) + " sa nedá vytvoriť.");
    }
    const QByteArray name = QFile::encodeName(path + QStringLiteral(".lock"));
    const QDeadlineTimer deadline(lockTimeout_);
    while (true) {
        // Close-on-exec keeps a started program from inheriting the descriptor, which would hold
        // the lock on after this process closed its own.
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) {
            throw FileSystemError("Do priečinka " + quotedPath(folder) +
                                  " sa nedá zapisovať: " + std::strerror(errno));
        }
        // Does not block, so that the deadline below can end the wait.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            struct stat held {};
            struct stat named {};
            // Example: A holds inode 7 and B has it open; A unlinks it and C creates inode 8. B
            // now gets its lock on 7, but the name leads to 8, so B must start over.
            if (::fstat(fd, &held) == 0 && ::stat(name.constData(), &named) == 0 &&
                held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
                return std::make_unique<FlockLock>(fd, name);
            }
            // The writer before removed the file it held: lock the one the
            // name stands for now.
            ::close(fd);
            continue;
        }
        // Saved first, because close may overwrite errno.
        const int error = errno;
        ::close(fd);
        if (error != EWOULDBLOCK && error != EINTR) {
            throw FileSystemError("Súbor nastavení " + quotedPath(path) +
                                  " sa nedá zamknúť: " + std::strerror(error));
        }
        // Checked after a failed attempt, so even a timeout of zero tries once.
        if (deadline.hasExpired()) {
            throw FileSystemError("Súbor nastavení " + quotedPath(path) +
                                  " má zamknutý iný program.");
        }
        QThread::msleep(kLockPollMs);
    }
}

// The bytes go to a temporary file; a throw before commit discards it and leaves the old settings
// as they were.
void LocalFileSystem::write(const QString& path, std::string_view bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        throw FileSystemError(cannotWrite(path, utf8(file.errorString())));
    }
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
        static_cast<qint64>(bytes.size())) {
        throw FileSystemError(cannotWrite(path, utf8(file.errorString())));
    }
    // commit() syncs the new file to disk before it renames it over the old.
    if (!file.commit()) {
        throw FileSystemError(cannotWrite(path, utf8(file.errorString())));
    }
}

void LocalFileSystem::syncFolder(const QString& path) {
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // When open fails, fsync is skipped and errno is still that of open.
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
