#include "qt/platform/desktop_shell.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace zelvar::platform {

std::uintptr_t DesktopShell::openAddress(const core::ShellRequest& request) {
    // An address Qt cannot take apart cannot be handed on either.
    const QUrl address(QString::fromStdString(request.file), QUrl::StrictMode);
    if (!address.isValid()) {
        return core::kShellFileNotFound;
    }
    return QDesktopServices::openUrl(address) ? core::kShellDone : core::kShellNoAssociation;
}

}  // namespace zelvar::platform
