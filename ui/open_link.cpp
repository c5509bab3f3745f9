#include "ui/open_link.h"

#include "core/open_address.h"
#include "ui/error_box.h"

namespace zelvar::ui {

void openLink(core::Shell& shell, const std::string& address) {
    if (!core::OpenAddress(shell, address)) {
        showErrorBox();
    }
}

}  // namespace zelvar::ui
