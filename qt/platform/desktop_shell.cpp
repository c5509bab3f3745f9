#include "qt/platform/desktop_shell.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include "core/exit_command.h"
#include "core/openable_address.h"
#include "core/texts.h"

namespace zelvar::platform {

DesktopShell::DesktopShell(PowerOff& powerOff, core::SystemDirectory& directory)
    : powerOff_(powerOff), directory_(directory) {}

std::uintptr_t DesktopShell::ShellExecute(const core::ShellRequest& request) {
    if (request.operation != core::texts::kShellOpen) {
        return kShellFileNotFound;
    }
    if (core::IsExitCommand(request, directory_)) {
        return powerOff_.requestPowerOff() ? kShellDone : kShellNoAssociation;
    }
    if (!request.parameters.empty() || !core::IsOpenableAddress(request.file)) {
        return kShellFileNotFound;
    }
    // An address Qt cannot take apart cannot be handed on either.
    const QUrl address(QString::fromStdString(request.file), QUrl::StrictMode);
    if (!address.isValid()) {
        return kShellFileNotFound;
    }
    return QDesktopServices::openUrl(address) ? kShellDone : kShellNoAssociation;
}

}  // namespace zelvar::platform
