#pragma once

#include <chrono>

#include "platform/registry_file_system.h"

namespace zelvar::platform {

// The settings file's operations on the machine's own file system.
//
// The writers' lock is an flock() on "<file>.lock" rather than a QLockFile:
// QLockFile syncs its lock file to disk each time it is taken, a third sync
// for every save, and it has to guess whether a lock left behind is stale.
// The kernel lets go of an flock() when its writer dies, and it costs no disk
// write. The lock file is removed by the writer that holds it, so that none
// is left behind.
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
