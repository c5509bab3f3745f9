#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "qt/platform/local_file_system.h"
#include "qt/platform/registry_file_system.h"

namespace zelvar::platform {

// The machine's file system, counting what the settings file asks of it.
// Each write is one new file synced to disk once and renamed over the old.
class CountingFileSystem : public RegistryFileSystem {
public:
    struct Counts {
        int reads = 0;
        int locks = 0;
        int writes = 0;
        int folderSyncs = 0;

        bool operator==(const Counts&) const = default;
    };

    explicit CountingFileSystem(std::chrono::milliseconds lockTimeout = std::chrono::seconds(10))
        : files_(lockTimeout) {}

    std::optional<Contents> read(const QString& path) override {
        ++counts.reads;
        return files_.read(path);
    }
    FileStamp stamp(const QString& path) override { return files_.stamp(path); }
    std::unique_ptr<FileLock> lock(const QString& path) override {
        ++counts.locks;
        return files_.lock(path);
    }
    void write(const QString& path, std::string_view bytes) override {
        ++counts.writes;
        if (writeFailure) {
            throw FileSystemError(*writeFailure);
        }
        files_.write(path, bytes);
    }
    void syncFolder(const QString& path) override {
        ++counts.folderSyncs;
        files_.syncFolder(path);
    }

    // The counts since the last call.
    Counts take() { return std::exchange(counts, {}); }

    Counts counts;
    // Why every write fails, as a full disk makes it fail; none when writes go through.
    std::optional<std::string> writeFailure;

private:
    LocalFileSystem files_;
};

inline std::ostream& operator<<(std::ostream& out, const CountingFileSystem::Counts& counts) {
    return out << "{reads " << counts.reads << ", locks " << counts.locks << ", writes "
               << counts.writes << ", folder syncs " << counts.folderSyncs << "}";
}

}  // namespace zelvar::platform
