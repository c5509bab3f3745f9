/*
 * Packs an address into a shell request without parameters or a working directory, and lets the
 * shell's numeric result alone decide whether the user sees the error box.
 */
#include "ui/open_link.h"

#include "core/texts.h"
#include "ui/error_box.h"

namespace zelvar::ui {

void openLink(core::Shell& shell, const std::string& address) {
    const core::ShellRequest request{.owner = 0,
                                     .operation = core::texts::kShellOpen,
                                     .file = address,
                                     .parameters = "",
                                     .directory = "",
                                     .showCommand = core::SW_SHOWNORMAL};
    if (shell.ShellExecute(request) < core::kFirstShellSuccess) {
        showErrorBox();
    }
}

}  // namespace zelvar::ui
