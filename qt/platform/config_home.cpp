#include "qt/platform/config_home.h"

#include <QDir>
#include <QFile>

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace zelvar::platform {
namespace {

QString environmentFolder(const char* name) {
    return QFile::decodeName(qgetenv(name));
}

// The home folder of the user's entry in the password database; empty
// without one.
QString passwordDatabaseHome() {
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 1024);
    while (true) {
        passwd entry{};
        passwd* found = nullptr;
        const int error = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found);
        if (error == ERANGE) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        if (error != 0 || found == nullptr || found->pw_dir == nullptr) {
            return {};
        }
        return QFile::decodeName(found->pw_dir);
    }
}

}  // namespace

QString configHome() {
    const QString configured = environmentFolder("XDG_CONFIG_HOME");
    if (QDir::isAbsolutePath(configured)) {
        return QDir::cleanPath(configured);
    }
    QString home = environmentFolder("HOME");
    if (home.isEmpty()) {
        home = passwordDatabaseHome();
    }
    if (home.isEmpty()) {
        // A user without an entry and without HOME: Qt's own answer.
        home = QDir::homePath();
    }
    return QDir::cleanPath(home + QStringLiteral("/.config"));
}

}  // namespace zelvar::platform
