/*
 * Passes calls to the attached dialog; with none attached, ShowModal returns at once and the
 * caption reads as cancelled.
 */
#include "core/deferred_confirmation_dialog.h"

namespace zelvar::core {

namespace {

constexpr const char* kCancelled = "true";

}  // namespace

void DeferredConfirmationDialog::ShowModal() {
    if (dialog_ != nullptr) {
        dialog_->ShowModal();
    }
}

std::string DeferredConfirmationDialog::cancelCaption() const {
    return dialog_ != nullptr ? dialog_->cancelCaption() : kCancelled;
}

}  // namespace zelvar::core
