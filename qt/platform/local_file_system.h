#pragma once

#include <chrono>

#include "qt/platform/registry_file_system.h"

namespace zelvar::platform {

// The settings file's operations on the machine's own file system.
//
// The writers' lock is an flock() on "<file>.lock" rather than a QLockFile:
// QLockFile syncs its lock file to disk each time it is taken, a third sync
// for every save, and it has to guess whether a lock left behind is stale.
// The kernel lets go of an flock() when its writer dies, and it costs no disk
// write. The lock file is removed by the writer that holds it, so that none
// is left behind.
//
// A write is its own code rather than a QSaveFile: QSaveFile ignores a
// failed sync and a failed close, and (Qt 6.4) renames the new file over the
// old one after its buffered last write failed, so that a full disk left an
// empty settings file behind. Here every write, the sync, the close and the
// rename are checked, and the old file stays as it was unless all of them
// went through.
//
// A link in the settings file's place is followed only to a regular file,
// and a save replaces that file, not the link; the lock file is never opened
// through a link.
class LocalFileSystem : public RegistryFileSystem {
public:
    explicit LocalFileSystem(std::chrono::milliseconds lockTimeout = std::chrono::seconds(10));

    std::optional<Contents> read(const QString& path) override;
    FileStamp stamp(const QString& path) override;
    std::unique_ptr<FileLock> lock(const QString& path) override;
    void write(const QString& path, std::string_view bytes) override;
    void syncFolder(const QString& path) override;

private:
    std::chrono::milliseconds lockTimeout_;
};

// How the messages name a file or a folder: in quotes, with the system's
// separators.
std::string quotedPath(const QString& path);

}  // namespace zelvar::platform
