/*
 * Keeps registry keys and values in one text file and serves them through the settings registry
 * interface. An accessor remembers only the path of its open key, so each lookup reads and parses
 * the file anew, and each change passes through update(), which locks, reads, alters, compares and
 * replaces the file. Reading needs no open key in RegistryFile itself; that state belongs to the
 * accessor. Failures travel as a ReadError or a reason text up to the accessor, which hands them
 * to the reporting methods once update() has returned. The set of kinds already told is shared by
 * the accessors of one RegistryFile.
 */
#include "platform/registry_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include "settings/registry_exception.h"
#include "settings/registry_value.h"

namespace zelvar::platform {
namespace {

using settings::ERegistryException;

// A writer holds the lock for one read, one write and one flush; a lock older
// than this was left by a writer that died before it wrote its process id.
constexpr int kStaleLockMs = 5000;
// Longer than kStaleLockMs, so that a lock left behind can grow stale and be taken over within one
// wait. A write may block its caller this long.
constexpr int kLockTimeoutMs = 10000;

constexpr const char* kRootName = "HKEY_CURRENT_USER";

std::string utf8(const QString& text) {
    return text.toStdString();
}

std::string quoted(const QString& path) {
    return "„" + utf8(QDir::toNativeSeparators(path)) + "“";
}

// The rename of the new file is durable only once its folder is flushed too.
bool syncFolder(const QString& folder, std::string& reason) {
    const QByteArray name = QFile::encodeName(folder);
    const int fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        // errno is taken before close(), which could overwrite it.
        reason = std::strerror(errno);
        if (fd >= 0) {
            ::close(fd);
        }
        return false;
    }
    ::close(fd);
    return true;
}

// The key path of the file's section for a path given to the open operation:
// a leading backslash starts at the root, otherwise the path goes on from the
// key that is open.
std::string keyPath(std::string current, std::string path) {
    // With no key open, "software\Zelvar" gives "HKEY_CURRENT_USER\software\Zelvar"; from there
    // "Recent" is appended, while "\Other" gives "HKEY_CURRENT_USER\Other".
    if (path.starts_with('\\') || current.empty()) {
        current = kRootName;
    }
    std::size_t start = 0;
    while (start < path.size()) {
        // Empty segments are dropped: "a\\b\" appends only "\a" and "\b". After the last segment
        // end is path.size(), so start passes it and the loop ends.
        const std::size_t end = std::min(path.find('\\', start), path.size());
        if (end > start) {
            current += "\\" + path.substr(start, end - start);
        }
        start = end + 1;
    }
    return current;
}

// Holds a plain reference, so the RegistryFile must outlive its accessors. Nothing of the file is
// cached here, so one accessor sees what another has written.
class RegistryFileAccessor : public settings::Registry {
public:
    explicit RegistryFileAccessor(RegistryFile& file) : file_(file) {}

    void setRootKey(settings::RootKey) override {
        // There is one root; opening a path from it starts again at the root.
        key_.clear();
    }

    // key_ changes only on success; after a failure the key opened before stays open.
    bool OpenKey(const std::string& path, bool canCreate) override {
        const std::string key = keyPath(key_, path);
        const auto text = readFile();
        if (!text) {
            return false;
        }
        // This check runs without the lock. If another program adds the key before write() gets
        // the lock, addKey() finds it and still answers true.
        if (!text->hasKey(key)) {
            if (!canCreate || !write([&](RegistryText& t) { return t.addKey(key); })) {
                return false;
            }
        }
        key_ = key;
        return true;
    }

    bool ValueExists(const std::string& name) override {
        if (key_.empty()) {
            return false;
        }
        const auto text = readFile();
        return text && text->find(key_, name) != nullptr;
    }

    std::string ReadString(const std::string& name) override {
        const auto text = key_.empty() ? std::nullopt : readFile();
        // The pointer leads into text, which therefore has to live until the value has been
        // converted.
        const settings::RegistryValue* value = text ? text->find(key_, name) : nullptr;
        if (value == nullptr) {
            throw ERegistryException::failedToGetData(name);
        }
        return settings::readStringData(*value, name);
    }

    void WriteString(const std::string& name, const std::string& text) override {
        // A refused name or key, a failed write and a missing open key all end in the same
        // exception.
        const auto value = settings::stringValue(text);
        // The key is created again if another program removed it meanwhile.
        if (key_.empty() || !write([&](RegistryText& t) { return t.set(key_, name, value); })) {
            throw ERegistryException::failedToSetData(name);
        }
    }

    void CloseKey() override { key_.clear(); }

private:
    std::optional<RegistryText> readFile() {
        try {
            RegistryText text = file_.read();
            file_.reportProblems(text);
            return text;
        } catch (const RegistryFile::ReadError& error) {
            // A failed read becomes an empty optional, which the callers treat like a missing key
            // or value after the user has been told.
            file_.reportFailure(error.reason);
            return std::nullopt;
        }
    }

    // True only if the file was brought up to date and the change was accepted. When the lock or
    // the read fails, update() does not call the lambda, so written stays empty and there are no
    // problems to tell.
    bool write(const std::function<bool(RegistryText&)>& change) {
        std::optional<RegistryText> written;
        bool changed = false;
        const std::string failure = file_.update([&](RegistryText& text) {
            // Copied before the change, so that the line numbers told are those of the file as it
            // was read.
            written = text;
            changed = change(text);
        });
        // Told only now that the lock is free again.
        if (written) {
            file_.reportProblems(*written);
        }
        if (!failure.empty()) {
            file_.reportFailure(failure);
        }
        // A refused change leaves the text as it was and update() reports no failure, so changed
        // has to be asked as well.
        return failure.empty() && changed;
    }

    RegistryFile& file_;
    std::string key_;  // the open key's path; empty while none is open
};

}  // namespace

RegistryFile::RegistryFile(QString path, core::MessageBox& messages)
    : path_(std::move(path)), messages_(messages) {}

QString RegistryFile::defaultPath() {
    // The generic location carries no application name, hence the folder in the suffix.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Zelvar/user.reg");
}

std::unique_ptr<settings::Registry> RegistryFile::Create() {
    return std::make_unique<RegistryFileAccessor>(*this);
}

// Takes no lock: writers replace the file by a rename, so a reader opens either the whole old file
// or the whole new one.
RegistryText RegistryFile::read() const {
    QFile file(path_);
    if (!file.exists()) {
        return RegistryText::parse({});
    }
    if (!file.open(QIODevice::ReadOnly)) {
        throw ReadError{"Súbor nastavení " + quoted(path_) +
                        " sa nedá prečítať: " + utf8(file.errorString())};
    }
    const QByteArray bytes = file.readAll();
    // readAll() returns what it got before an error. Without this check a cut-off text would be
    // parsed, and update() would write it back over the full file.
    if (file.error() != QFileDevice::NoError) {
        throw ReadError{"Súbor nastavení " + quoted(path_) +
                        " sa nedá prečítať: " + utf8(file.errorString())};
    }
    return RegistryText::parse(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

std::string RegistryFile::update(const std::function<void(RegistryText&)>& change) const {
    const QString folder = QFileInfo(path_).absolutePath();
    // The folder comes first because the lock file is created in it.
    if (!QDir().mkpath(folder)) {
        return "Priečinok " + quoted(folder) + " sa nedá vytvoriť.";
    }
    // A separate file is locked because the settings file itself is replaced at each write. The
    // lock is held until this method returns, on the early returns too.
    QLockFile lock(path_ + QStringLiteral(".lock"));
    lock.setStaleLockTime(kStaleLockMs);
    if (!lock.tryLock(kLockTimeoutMs)) {
        if (lock.error() == QLockFile::LockFailedError) {
            return "Súbor nastavení " + quoted(path_) + " má zamknutý iný program.";
        }
        return "Do priečinka " + quoted(folder) + " sa nedá zapisovať.";
    }
    RegistryText text;
    try {
        text = read();
    } catch (const ReadError& error) {
        // Leaving before change() runs keeps an unreadable file from being overwritten.
        return error.reason;
    }
    const std::string before = text.serialize();
    change(text);
    const std::string after = text.serialize();
    // An unchanged text costs no write and no flush. A missing file is still created, even when
    // the text is empty.
    if (after == before && QFile::exists(path_)) {
        return {};
    }
    // Writes go to a temporary file; returning without commit() discards it and leaves the old
    // file in place.
    QSaveFile file(path_);
    const auto cannotWrite = [&](const QString& why) {
        return "Súbor nastavení " + quoted(path_) + " sa nedá zapísať: " + utf8(why);
    };
    if (!file.open(QIODevice::WriteOnly)) {
        return cannotWrite(file.errorString());
    }
    if (file.write(after.data(), static_cast<qint64>(after.size())) !=
        static_cast<qint64>(after.size())) {
        return cannotWrite(file.errorString());
    }
    // commit() flushes the new file to disk before it renames it over the old.
    if (!file.commit()) {
        return cannotWrite(file.errorString());
    }
    std::string reason;
    // The new content is already in place here; a failure means only that the rename may not
    // survive a power cut.
    if (!syncFolder(folder, reason)) {
        return cannotWrite(QString::fromStdString(reason));
    }
    return {};
}

void RegistryFile::reportProblems(const RegistryText& text) {
    std::string lines;
    bool missingHeader = false;
    for (const RegistryTextProblem& problem : text.problems()) {
        if (problem.kind == RegistryTextProblem::Kind::MissingHeader) {
            missingHeader = true;
        } else {
            // Builds a list such as "3, 17" for the message.
            lines += (lines.empty() ? "" : ", ") + std::to_string(problem.line);
        }
    }
    // Told once per kind: the line numbers change as the file is written.
    if (missingHeader) {
        tell("missing header", "Súbor nastavení " + quoted(path_) +
                                   " nezačína riadkom REGEDIT4. Zelvar ho doplní a ostatné riadky "
                                   "ponechá tak, ako sú.");
    }
    if (!lines.empty()) {
        tell("not understood", "V súbore nastavení " + quoted(path_) +
                                   " sú riadky, ktorým Zelvar nerozumie (" + lines +
                                   "). Zelvar ich ponechá tak, ako sú.");
    }
}

void RegistryFile::reportFailure(const std::string& reason) {
    // The reason is its own kind, so a new reason is shown while a repeated one stays silent.
    tell(reason, reason);
}

void RegistryFile::tell(const std::string& kind, const std::string& message) {
    // The kind is entered before the box opens, so a save run by the box's event loop cannot open
    // a second box for the same kind.
    if (told_.insert(kind).second) {
        messages_.ShowMessage(message);
    }
}

}  // namespace zelvar::platform
