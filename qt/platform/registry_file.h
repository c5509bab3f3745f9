#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "qt/platform/notices.h"
#include "qt/platform/registry_file_system.h"
#include "qt/platform/registry_text.h"
#include "settings/registry.h"

namespace zelvar::platform {

// The registry on Linux: one text file per user in one of the registry
// editor's export forms.
//
// An accessor reads and parses the file once, when it opens the key, and
// works on that text. Its first write takes the writers' lock, which it keeps
// until the key is closed or the accessor is freed; then, if anything
// changed, it writes the file once, to a new file that is synced to disk and
// renamed over the old one, and syncs the folder. So another program
// writing the same file loses nothing, a crash or a power cut leaves the old
// file or the new one, never a torn one or a mix of the two, and a load or a
// save that changes nothing writes nothing. What the program does not write is
// kept as it is, lines that do not parse included. A file that cannot be read,
// is in neither form or is no registry file at all (another program's file
// in its place) is never written over: every value counts as missing and the
// first write fails. A link in the file's place is read and written through
// to the regular file it leads to, as dotfile managers link the file.
//
// What the file holds that the program reads past, and why a read or a write
// failed, go to the notices, once per run and kind; the registry errors
// themselves are the caller's to show.
class RegistryFile : public settings::RegistryFactory {
public:
    RegistryFile(QString path, RegistryFileSystem& files, Notices& notices);

    // Zelvar/user.reg in the user's configuration folder (configHome()):
    // $XDG_CONFIG_HOME/Zelvar/user.reg, or ~/.config/Zelvar/user.reg.
    static QString defaultPath();

    std::unique_ptr<settings::Registry> Create() override;

    const QString& path() const { return path_; }
    RegistryFileSystem& files() { return files_; }

    // The file as it is now and the stamp of what was read; a missing file is
    // an empty one. Nothing when the file cannot be read or is in neither
    // form, which is told.
    struct Snapshot {
        RegistryText text;
        FileStamp stamp;
    };
    std::optional<Snapshot> readText();

    // Tells why an operation on the file failed, once per run and reason.
    void reportFailure(const std::string& reason);

private:
    void reportProblems(const RegistryText& text);
    void reportForm(const RegistryText& text);
    void tell(const std::string& kind, const std::string& message);

    QString path_;
    RegistryFileSystem& files_;
    Notices& notices_;
    std::set<std::string> told_;
};

}  // namespace zelvar::platform
