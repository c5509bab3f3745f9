#include "platform/desktop_shell.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include "core/exit_command.h"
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

std::uintptr_t DesktopShell::ShellExecute(const core::ShellRequest& request) {
    if (request.operation != core::texts::kShellOpen) {
        return kShellFileNotFound;
    }
    if (core::IsExitCommand(request, directory_)) {
        return powerOff_.requestPowerOff() ? kShellDone : kShellNoAssociation;
    }
    const QUrl address(QString::fromStdString(request.file), QUrl::StrictMode);
    if (!request.parameters.empty() || !isWebOrMailAddress(address)) {
        return kShellFileNotFound;
    }
    return QDesktopServices::openUrl(address) ? kShellDone : kShellNoAssociation;
}

}  // namespace zelvar::platform
