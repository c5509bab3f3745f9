#pragma once

#include <string>

#include "core/confirmation_dialog.h"

namespace zelvar::ui {

// Stands for the confirmation dialog from the creation of the main window,
// whose schedule needs it, until the dialog itself is created after it.
class DeferredConfirmationDialog : public core::ConfirmationDialog {
public:
    void attach(core::ConfirmationDialog* dialog) { dialog_ = dialog; }

    // A shutdown that comes before the dialog exists (from a message box that
    // the main window's creation shows, while its timer already ticks) counts
    // as cancelled: the user asked to confirm it and could not.
    void ShowModal() override;
    std::string cancelCaption() const override;

private:
    core::ConfirmationDialog* dialog_ = nullptr;
};

}  // namespace zelvar::ui
