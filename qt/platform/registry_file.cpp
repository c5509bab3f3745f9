#include "qt/platform/registry_file.h"

#include <utility>

#include "qt/platform/config_home.h"
#include "qt/platform/local_file_system.h"
#include "settings/key_path.h"
#include "settings/registry_exception.h"
#include "settings/registry_value.h"

namespace zelvar::platform {
namespace {

using settings::ERegistryException;

constexpr const char* kRootName = "HKEY_CURRENT_USER";

// The key path of the file's section for a path given to the open operation.
std::string keyPath(const std::string& current, const std::string& path) {
    const std::string from = settings::StartsAtRoot(path, !current.empty()) ? kRootName : current;
    const std::string below = settings::SubKeyPath(path);
    return below.empty() ? from : from + "\\" + below;
}

std::string lineNumbers(const RegistryText& text, RegistryTextProblem::Kind kind) {
    std::string lines;
    for (const RegistryTextProblem& problem : text.problems()) {
        if (problem.kind == kind) {
            lines += (lines.empty() ? "" : ", ") + std::to_string(problem.line);
        }
    }
    return lines;
}

class RegistryFileAccessor : public settings::Registry {
public:
    explicit RegistryFileAccessor(RegistryFile& file) : file_(file) {}

    ~RegistryFileAccessor() override {
        // What was written before an error ended the load or the save stays
        // written, as in the registry; a failure here has been told already.
        try {
            flush();
        } catch (const ERegistryException&) {
        }
    }

    RegistryFileAccessor(const RegistryFileAccessor&) = delete;
    RegistryFileAccessor& operator=(const RegistryFileAccessor&) = delete;

    void setRootKey(settings::RootKey) override {
        // There is one root; opening a path from it starts again at the root.
        key_.clear();
    }

    bool OpenKey(const std::string& path, bool canCreate) override {
        const std::string key = keyPath(key_, path);
        if (!read_) {
            readFile();
        }
        if (!snapshot_ || (!snapshot_->text.hasKey(key) && !canCreate)) {
            return false;
        }
        // A key that is created goes into the file with its first value.
        key_ = key;
        return true;
    }

    bool ValueExists(const std::string& name) override {
        return !key_.empty() && snapshot_ && snapshot_->text.find(key_, name) != nullptr;
    }

    std::string ReadString(const std::string& name) override {
        const settings::RegistryValue* value =
            key_.empty() || !snapshot_ ? nullptr : snapshot_->text.find(key_, name);
        if (value == nullptr) {
            throw ERegistryException::failedToGetData(name);
        }
        return settings::readStringData(*value, name);
    }

    void WriteString(const std::string& name, const std::string& text) override {
        if (key_.empty() || !snapshot_) {
            throw ERegistryException::failedToSetData(name);
        }
        if (!lock_) {
            lockForWriting(name);
        }
        if (!snapshot_->text.set(key_, name, settings::stringValue(text))) {
            throw ERegistryException::failedToSetData(name);
        }
    }

    void CloseKey() override {
        flush();
        key_.clear();
    }

private:
    void readFile() {
        snapshot_ = file_.readText();
        read_ = true;
        if (snapshot_) {
            asRead_ = snapshot_->text.serialize();
        }
    }

    // The first write takes the lock. The file is read again if another
    // writer changed it since it was read, so that the writes go on top of
    // that writer's values rather than over them.
    void lockForWriting(const std::string& name) {
        RegistryFileSystem& files = file_.files();
        try {
            lock_ = files.lock(file_.path());
        } catch (const FileSystemError& error) {
            file_.reportFailure(error.what());
            throw ERegistryException::failedToSetData(name);
        }
        if (files.stamp(file_.path()) != snapshot_->stamp) {
            readFile();
            if (!snapshot_) {
                lock_.reset();
                throw ERegistryException::failedToSetData(name);
            }
        }
        firstWritten_ = name;
    }

    // Writes the file once if anything changed, and lets the lock go.
    void flush() {
        if (!lock_) {
            return;
        }
        const std::unique_ptr<FileLock> lock = std::move(lock_);
        std::string text = snapshot_->text.serialize();
        if (text == asRead_) {
            return;
        }
        RegistryFileSystem& files = file_.files();
        try {
            files.write(file_.path(), text);
            files.syncFolder(file_.path());
        } catch (const FileSystemError& error) {
            file_.reportFailure(error.what());
            // None of the values reached the file: the error names the first.
            throw ERegistryException::failedToSetData(firstWritten_);
        }
        asRead_ = std::move(text);
        snapshot_->stamp = files.stamp(file_.path());
    }

    RegistryFile& file_;
    std::string key_;  // the open key's path; empty while none is open
    bool read_ = false;
    // The file as read, with this accessor's changes; nothing when it cannot
    // be read or is in neither form.
    std::optional<RegistryFile::Snapshot> snapshot_;
    std::string asRead_;              // the file's bytes as read or last written
    std::unique_ptr<FileLock> lock_;  // from the first write to the close
    std::string firstWritten_;
};

}  // namespace

RegistryFile::RegistryFile(QString path, RegistryFileSystem& files, Notices& notices)
    : path_(std::move(path)), files_(files), notices_(notices) {}

QString RegistryFile::defaultPath() {
    return configHome() + QStringLiteral("/Zelvar/user.reg");
}

std::unique_ptr<settings::Registry> RegistryFile::Create() {
    return std::make_unique<RegistryFileAccessor>(*this);
}

std::optional<RegistryFile::Snapshot> RegistryFile::readText() {
    std::optional<RegistryFileSystem::Contents> contents;
    try {
        contents = files_.read(path_);
    } catch (const FileSystemError& error) {
        reportFailure(error.what());
        return std::nullopt;
    }
    Snapshot snapshot{RegistryText::parse(contents ? contents->bytes : std::string()),
                      contents ? contents->stamp : FileStamp{}};
    if (!snapshot.text.known()) {
        reportForm(snapshot.text);
        return std::nullopt;
    }
    reportProblems(snapshot.text);
    return snapshot;
}

void RegistryFile::reportProblems(const RegistryText& text) {
    using Kind = RegistryTextProblem::Kind;
    const std::string file = "súbore nastavení " + quotedPath(path_);
    // Told once per kind: the line numbers change as the file is written.
    if (!lineNumbers(text, Kind::MissingHeader).empty()) {
        tell("missing header", "Súbor nastavení " + quotedPath(path_) +
                                   " nezačína riadkom REGEDIT4. Zelvar ho doplní a ostatné riadky "
                                   "ponechá tak, ako sú.");
    }
    if (const std::string lines = lineNumbers(text, Kind::NotUnderstood); !lines.empty()) {
        tell("not understood", "V " + file + " sú riadky, ktorým Zelvar nerozumie (" + lines +
                                   "). Zelvar ich ponechá tak, ako sú.");
    }
    if (const std::string lines = lineNumbers(text, Kind::RepeatedValue); !lines.empty()) {
        tell("repeated", "V " + file + " sú hodnoty zapísané viackrát. Zelvar číta a prepisuje " +
                             "ich posledný zápis, tie pred ním (riadky " + lines +
                             ") ponechá tak, ako sú.");
    }
}

void RegistryFile::reportForm(const RegistryText& text) {
    std::string what;
    switch (text.form()) {
        case RegistryText::Form::NotText:
            what =
                " nie je text, ktorý by Zelvar vedel prečítať (REGEDIT4, alebo „Windows Registry "
                "Editor Version 5.00“ v UTF-16LE či UTF-8).";
            break;
        case RegistryText::Form::NotRegistry:
            what =
                " nie je súbor registra: nezačína riadkom REGEDIT4 ani „Windows Registry Editor "
                "Version 5.00“ a nie je v ňom ani jeden kľúč.";
            break;
        default:
            what = " nie je vo formáte REGEDIT4 ani „Windows Registry Editor Version 5.00“.";
            break;
    }
    tell("form", "Súbor nastavení " + quotedPath(path_) + what +
                     " Zelvar ho ponechá tak, ako je, a nastavenia doň nezapíše.");
}

void RegistryFile::reportFailure(const std::string& reason) {
    tell(reason, reason);
}

void RegistryFile::tell(const std::string& kind, const std::string& message) {
    if (told_.insert(kind).second) {
        notices_.notify(message);
    }
}

}  // namespace zelvar::platform
