#pragma once

#include <string>

#include "core/confirmation_dialog.h"

namespace zelvar::core {

// Stands for the confirmation dialog from the creation of the main window,
// whose schedule needs it, until the dialog itself is created after it.
class DeferredConfirmationDialog : public ConfirmationDialog {
public:
    void attach(ConfirmationDialog* dialog) { dialog_ = dialog; }

    // A shutdown that comes before the dialog exists (from a message box that
    // the main window's creation shows, while its timer already ticks) counts
    // as cancelled: the user asked to confirm it and could not.
    void ShowModal() override;
    std::string cancelCaption() const override;

private:
    ConfirmationDialog* dialog_ = nullptr;
};

}  // namespace zelvar::core
