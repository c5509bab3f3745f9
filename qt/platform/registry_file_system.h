#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zelvar::platform {

// A file system operation that failed; the message says why, in words for
// the user.
class FileSystemError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a file is at one moment. Any write changes it: one in place changes the
// times, a new file renamed over it the inode.
struct FileStamp {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;

    bool operator==(const FileStamp&) const = default;
};

// The lock that the writers of one file share, held until it is destroyed.
class FileLock {
public:
    virtual ~FileLock() = default;
};

// The file system as the settings file uses it: the few operations whose
// number decides what a load or a save costs, so that tests can count them.
class RegistryFileSystem {
public:
    virtual ~RegistryFileSystem() = default;

    struct Contents {
        std::string bytes;
        FileStamp stamp;  // of the file that was read
    };
    // Reads the whole file; nothing when there is none.
    virtual std::optional<Contents> read(const QString& path) = 0;
    virtual FileStamp stamp(const QString& path) = 0;
    // Makes the file's folder if needed and takes the writers' lock of the
    // file, waiting a while for another writer to let it go.
    virtual std::unique_ptr<FileLock> lock(const QString& path) = 0;
    // Writes a new file beside the old one, syncs it to disk (the file's one
    // sync) and renames it over the old one: a reader sees the old file or the
    // new one, never a part of either.
    virtual void write(const QString& path, std::string_view bytes) = 0;
    // Syncs the folder to disk, which makes the rename last.
    virtual void syncFolder(const QString& path) = 0;
};

}  // namespace zelvar::platform
