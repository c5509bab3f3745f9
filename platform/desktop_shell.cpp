#include "platform/desktop_shell.h"

#include <array>
#include <cstring>
#include <string>

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include "core/texts.h"

namespace zelvar::platform {

namespace {

// Only addresses that a browser or a mail program opens; "file:" and the
// like would start whatever program the desktop associates with a file.
bool isWebOrMailAddress(const QUrl& url) {
    if (!url.isValid()) {
        return false;
    }
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        return !url.host().isEmpty();
    }
    if (scheme == QLatin1String("mailto")) {
        return !url.path().isEmpty();
    }
    return false;
}

}  // namespace

DesktopShell::DesktopShell(PowerOff& powerOff, core::SystemDirectory& directory)
    : powerOff_(powerOff), directory_(directory) {}

bool DesktopShell::isExitCommand(const core::ShellRequest& request) {
    // The same buffer and size as the schedule reads the directory with.
    std::array<char, 256> buffer{};
    const std::uint32_t length = directory_.GetWindowsDirectoryA(buffer.data(), 255);
    if (length == 0 || length > 255) {
        return false;
    }
    const std::string exitProgram =
        std::string(buffer.data(), strnlen(buffer.data(), buffer.size())) +
        core::texts::kExitProgram;
    return request.file == exitProgram && request.parameters == core::texts::kExitParameters;
}

std::uintptr_t DesktopShell::ShellExecute(const core::ShellRequest& request) {
    if (request.operation != core::texts::kShellOpen) {
        return kShellFileNotFound;
    }
    if (isExitCommand(request)) {
        return powerOff_.requestPowerOff() ? kShellDone : kShellNoAssociation;
    }
    const QUrl address(QString::fromStdString(request.file), QUrl::StrictMode);
    if (!request.parameters.empty() || !isWebOrMailAddress(address)) {
        return kShellFileNotFound;
    }
    return QDesktopServices::openUrl(address) ? kShellDone : kShellNoAssociation;
}

}  // namespace zelvar::platform
