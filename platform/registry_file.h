#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "core/message_box.h"
#include "platform/registry_text.h"
#include "settings/registry.h"

namespace zelvar::platform {

// The registry on Linux: one text file per user in the registry export format,
// read and written value by value as the registry is.
//
// The file is the user's data. Every write is a read-modify-write under a lock
// file, so that another instance writing the same file loses nothing, and goes
// to a temporary file that is flushed to disk and renamed over the old one, so
// that a crash or a power cut leaves the old file or the new one, never a torn
// one. What the program does not write is kept as it is, lines that do not
// parse included. A file that cannot be read is never written over.
//
// What the file holds that the program cannot make sense of, and why a read or
// a write failed, are told to the user through the message box, once per run
// and kind of problem, and never while the lock is held: the box's event loop may run
// another save.
class RegistryFile : public settings::RegistryFactory {
public:
    RegistryFile(QString path, core::MessageBox& messages);

    // $XDG_CONFIG_HOME/Zelvar/user.reg, or ~/.config/Zelvar/user.reg.
    static QString defaultPath();

    std::unique_ptr<settings::Registry> Create() override;

    const QString& path() const { return path_; }

    // The file's keys and values as they are now. Throws ReadError when the
    // file exists but cannot be read; a missing file is an empty one.
    struct ReadError {
        std::string reason;
    };
    RegistryText read() const;
    // Reads the file under the lock, lets change() alter it and writes it back
    // durably. Answers the reason of a failure, or the empty text.
    std::string update(const std::function<void(RegistryText&)>& change) const;

    // Tells the user about the problems of a text read from the file and
    // about a failure, each kind once per run.
    void reportProblems(const RegistryText& text);
    void reportFailure(const std::string& reason);

private:
    void tell(const std::string& kind, const std::string& message);

    QString path_;
    core::MessageBox& messages_;
    std::set<std::string> told_;
};

}  // namespace zelvar::platform
